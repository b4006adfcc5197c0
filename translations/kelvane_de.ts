<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>der Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>keine Datei zum Bereinigen gefunden</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>SIGINT und SIGTERM können nicht abgefangen werden; sie beenden das Programm sofort</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>angehalten; %1 von %n Datei nicht mehr bearbeitet.</numerusform>
            <numerusform>angehalten; %1 von %n Dateien nicht mehr bearbeitet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>für %1 von %n Datei entstand keine bereinigte Kopie.</numerusform>
            <numerusform>für %1 von %n Dateien entstand keine bereinigte Kopie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>„%1“ ist bereits vorhanden</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool hat keine gewöhnliche Datei geschrieben</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>Die Berechtigungen der bereinigten Kopie können nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>Das ist ein Ordner, keine Bilddatei</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>Das ist keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät), daher wurde sie nicht geöffnet</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>Der Ordner %1 ist für Sie schreibgeschützt, daher kann neben dem Bild keine bereinigte Kopie geschrieben werden. Kopieren Sie das Bild in einen Ihrer eigenen Ordner und bereinigen Sie es dort.</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>ExifTool konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool endete mit dem Exit-Code %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool hat keine Kopie geschrieben</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>Die Kopie kann nicht „%1“ genannt werden: %2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>Ein anderes Programm hat die Kopie verändert, bevor sie ihren Namen erhielt, daher wurde sie entfernt</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>Das PNG enthält einen kritischen Chunk „%1“, den eine bereinigte Kopie nicht behalten kann, und ohne ihn lässt sich das Bild nicht anzeigen</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>Die Kopie enthält bei Byte %1 Bytes, die das Programm nicht zuordnen kann</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>Das JPEG ist im hierarchischen Modus gespeichert, den kein gängiges Programm anzeigt</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>Der Frame-Header des JPEG bei Byte %1 ist fehlerhaft</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>Ein zweiter Frame-Header bei Byte %1 des JPEG</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>Der Scan-Header des JPEG bei Byte %1 ist fehlerhaft</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>Die Bilddaten des PNG können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>Die Bilddaten des PNG enthalten mehr, als das Bild braucht, und können nicht neu geschrieben werden</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>Die Bilddaten des PNG enden vor dem Ende des Bildes</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>Die Bilddaten des PNG sind beschädigt</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>Der Header-Chunk des PNG ist fehlerhaft</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>Das Bild des PNG ist zu groß</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>Die Palette des PNG fehlt oder ist fehlerhaft</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>Von dieser Art Datei kann das Programm keine Kopie zusammensetzen</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>Wird verarbeitet: </translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>Warte, bis der Ordner von %1 antwortet</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>Die angegebenen Dateien und Ordner ohne Fenster bereinigen: neben jede Datei eine bereinigte Kopie „removed_&lt;Name&gt;“ schreiben und je Datei eine Zeile ausgeben.</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>MUSTER</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>Das Fenster hell oder dunkel zeigen, statt der Arbeitsumgebung zu folgen.</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>Dateien und Ordner, die aufgelistet oder bereinigt werden sollen.</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[PFAD...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext gilt nur zusammen mit --clean.</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext braucht ein Muster, z. B. --ext jpg oder --ext &quot;*&quot;.</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean braucht mindestens eine Datei oder einen Ordner.</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme gilt nur für das Fenster.</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme erwartet &quot;light&quot; oder &quot;dark&quot;, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>Mehr dazu mit &quot;kelvane --help&quot;.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>Mit --clean nach dem Bereinigen eine Desktop-Benachrichtigung zeigen, mit einer Schaltfläche, die den Ordner der Kopien öffnet.</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify gilt nur zusammen mit --clean.</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>Mit --clean je Datei ein JSON-Objekt ausgeben (Pfad, Kopie, Ergebnis, Grund, was das Foto enthielt) und zuletzt ein Objekt mit der Zusammenfassung.</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>Mit --clean jeden Datensatz auf der Standardausgabe mit NUL statt mit einem Zeilenumbruch beenden und Namen ohne Anführungszeichen ausgeben; --files-from liest dann durch NUL getrennte Pfade.</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>Mit --clean auch die in DATEI aufgeführten Pfade bereinigen, einen je Zeile (&quot;-&quot; für die Standardeingabe).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 gilt nur zusammen mit --clean.</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from braucht eine Datei oder &quot;-&quot; für die Standardeingabe.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>Mit --clean aus Ordnern die Dateien nehmen, deren Namen auf .MUSTER enden, wie „JPG/PNG aus Ordner hinzufügen“ (* für alle Dateien). Ohne diese Option: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif und .avif in beliebiger Schreibweise.</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>Entfernt versteckte Metadaten (Kamera, GPS-Position, Autor, Kommentare) aus JPEG-, PNG-, WebP-, GIF-, TIFF-, HEIC- und AVIF-Fotos und legt neben jedes eine bereinigte Kopie.</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1 (mit Nein beantwortet: niemand ist da, der gefragt werden kann)</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1 (abgebrochen: niemand ist da, der gefragt werden kann)</translation>
    </message>
</context>
<context>
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>Die Grafiksteuerungserweiterung des GIF bei Byte %1 hat die falsche Länge</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>Das HEIF nennt kein Hauptbild</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>Das Bild des HEIF besteht aus einem Element, das dieses Programm nicht kopieren kann</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>Das Bild des HEIF braucht ein Element, das es nicht beschreibt</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>Das HEIF verknüpft ein Element mit einer Eigenschaft, die es nicht hat</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>Das Bild des HEIF braucht eine Eigenschaft, die dieses Programm nicht kopieren kann</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>Das HEIF enthält zu viele Elemente</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>Die Marke des HEIF ist keine eines Bildes</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>Das HEIF ist zu groß für die Kopie dieses Programms</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>Ein Tag auf Seite %1 des TIFF hat einen Typ, den es nicht haben kann</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>Seite %1 des TIFF ist ein JPEG alter Art, das dieses Programm nicht kopieren kann</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>Die JPEG-Tabellen von Seite %1 des TIFF enthalten mehr als Tabellen</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>Seite %1 des TIFF hat keine Bilddaten</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>Ein JPEG-Streifen oder -Kachel von Seite %1 des TIFF enthält mehr als sein Bild</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>Das TIFF wächst bei Seite %1 über 4 GB hinaus</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>Der erweiterte Header (VP8X) des WebP hat die falsche Länge</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>Der Animations-Header (ANIM) des WebP ist nicht genau einer der richtigen Länge</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>Ein Einzelbild (ANMF) des WebP ist kürzer als sein Header</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>Ein Einzelbild (ANMF) des WebP enthält einen Chunk, der über sein Ende hinausreicht</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>Ein Einzelbild (ANMF) des WebP enthält nicht genau ein Bild</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>Der Animation des WebP fehlt ihr Header (VP8X, ANIM) oder ihre Einzelbilder (ANMF)</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>Das WebP enthält nicht genau ein Bild</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>Das Bild des WebP beginnt nicht mit einem Header, den das Programm lesen kann</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>Die Leinwand des WebP ist zu groß für seinen erweiterten Header</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>Das WebP ist zu groß für seinen RIFF-Header</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>GPS-Position</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>PNG-Text</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>Herstellerdaten</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>ließ sich nicht entfernen, daher wurde keine Kopie behalten: %1</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>Die Zeigerdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>Ungültiges Bild: %1 ist keine Windows-Cursordatei</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>in %1 in Zeile %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an %1</translation>
    </message>
</context>
<context>
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>Die EXIF-Daten sind zu kurz für ihren Kopf</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>Die EXIF-Daten beginnen nicht mit einem TIFF-Kopf</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>Das EXIF-Verzeichnis %1 führt zurück zu einem bereits gelesenen</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>Das EXIF-Verzeichnis %1 liegt außerhalb der EXIF-Daten</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>Das EXIF-Verzeichnis %1 hat %2 Einträge, mehr als ein Foto enthält</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>Die EXIF-Daten enthalten mehr Felder als ein Foto</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>Das EXIF-Verzeichnis %1 enthält Einträge unbekannten Typs</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>Ein Wert im EXIF-Verzeichnis %1 liegt außerhalb der EXIF-Daten</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Datei(en) hinzufügen – Strg gedrückt halten, um mehrere Dateien auszuwählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>der Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>der Ordnername enthält ein Steuerzeichen oder ein &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>der Name oder sein Pfad ist zu lang</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>es ist eine Verknüpfung, die ins Leere führt</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Dateiendung der zu ladenden Dateien eingeben:

(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte Ordner auswählen:</translation>
    </message>
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>Folgende Pfade konnten nicht gelesen werden, daher fehlen die Fotos darin in der Liste:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>und %n weiterer Eintrag (siehe Details)</numerusform>
            <numerusform>und %n weitere Einträge (siehe Details)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Dateien hierher ziehen und ablegen. Doppelklick auf einen Eintrag entfernt ihn. Die Linie | nach rechts aus dem Fenster ziehen, um die vollständigen Namen zu sehen.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>JPG/PNG-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Entfernen starten</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>JPG/PNG aus Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>JPG/PNG-Dateien</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>Die bereinigte Kopie ist zu groß für die Prüfung</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Die bereinigte Kopie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>Die bereinigte Kopie kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>Die Kopie wurde während der Prüfung ersetzt</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>Die Kopie kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>„%1“ ist keine Kopie, die dieses Programm erstellt hat</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Die bereinigte Kopie kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>Die bereinigte Kopie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS kann das Farbprofil nicht lesen</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>Das Farbprofil ist ein DeviceLink-, abstraktes oder Named-Color-Profil, das ein Foto nicht verwenden kann</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>Das Farbprofil ist von keiner bekannten Art</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>Das Farbprofil hat keinen bekannten Farbraum</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>Das Farbprofil hat keinen bekannten Profilverbindungsraum</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>Das Farbprofil enthält keine Farben, die Little CMS verwenden kann</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>Das Farbprofil bleibt beim Neuschreiben nicht gleich</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS kann das Farbprofil nicht neu schreiben</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>Das Farbprofil ist abgeschnitten</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>Dem Farbprofil fehlt seine Signatur</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>Die Tag-Tabelle des Farbprofils reicht über dessen Ende hinaus</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>Ein Tag des Farbprofils liegt außerhalb des Profils</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>Das JPEG endet innerhalb der Bilddaten, die bei Byte %1 beginnen, noch vor seiner Endmarke</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>Die Datei beginnt nicht wie ein JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>Das JPEG endet bei Byte %1 ohne seine Endmarke</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>Unerwartete Daten bei Byte %1 des JPEG, wo ein Segment beginnen sollte</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>Das JPEG endet bei Byte %1 in einer Folge von Füllbytes</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>Ein zweiter Bildanfang bei Byte %1 des JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>Das JPEG endet innerhalb des %1-Segments bei Byte %2</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>Die Bilddaten des JPEG bei Byte %1 stehen vor seinem Frame-Header</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>Das JPEG enthält keine Bilddaten</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>Die Datei beginnt nicht wie ein PNG</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>Das PNG endet bei Byte %1 ohne seinen End-Chunk (IEND)</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>Das PNG endet innerhalb des Chunk-Headers bei Byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>Unerwartete Daten bei Byte %1 des PNG, wo ein Chunk beginnen sollte</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>Der %1-Chunk des PNG bei Byte %2 ist beschädigt (seine CRC stimmt nicht)</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>Das PNG beginnt nicht mit seinem Header-Chunk</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>Ein zweiter Header-Chunk bei Byte %1 des PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>Der Header-Chunk des PNG hat die falsche Länge</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>Das PNG enthält keine Bilddaten</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Das %1-Segment des JPEG bei Byte %2 gibt eine unmögliche Länge von %3 Byte an</numerusform>
            <numerusform>Das %1-Segment des JPEG bei Byte %2 gibt eine unmögliche Länge von %3 Byte an</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Der %1-Chunk des PNG bei Byte %2 gibt eine unmögliche Länge von %3 Byte an</numerusform>
            <numerusform>Der %1-Chunk des PNG bei Byte %2 gibt eine unmögliche Länge von %3 Byte an</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Der %1-Chunk des PNG bei Byte %2 gibt %3 Byte an, mehr als die Datei noch enthält (%4)</numerusform>
            <numerusform>Der %1-Chunk des PNG bei Byte %2 gibt %3 Byte an, mehr als die Datei noch enthält (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Das %1-Segment des JPEG bei Byte %2 gibt %3 Byte an, mehr als die Datei noch enthält (%4)</numerusform>
            <numerusform>Das %1-Segment des JPEG bei Byte %2 gibt %3 Byte an, mehr als die Datei noch enthält (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>Das GIF enthält kein Bild</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>Die Datei beginnt nicht wie ein GIF</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>Das GIF endet innerhalb seines logischen Bildschirmdeskriptors</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>Das GIF endet innerhalb seiner globalen Farbtabelle</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>Das GIF endet bei Byte %1 ohne seine Endmarke</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>Das GIF enthält mehr als %1 Blöcke</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>Unerwartete Daten bei Byte %1 des GIF, wo ein Block beginnen sollte</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>Das GIF endet innerhalb des Blocks bei Byte %1</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>Die Datei beginnt nicht wie eine HEIF-Datei</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>Die HEIF-Datei enthält %1 meta-Boxen statt einer</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>Die HEIF-Datei endet innerhalb des Box-Headers bei Byte %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>Die %1-Box der HEIF-Datei bei Byte %2 gibt %3 Byte an, es verbleiben %4</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>Die HEIF-Datei enthält mehr als %1 Boxen</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>Die Boxen der HEIF-Datei sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>Die Datei ist kein HEIF- oder AVIF-Bild (Brand %1)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>Die meta-Box der HEIF-Datei enthält mehr als eine %1-Box</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>Das primäre Element %1 der HEIF-Datei ist nicht beschrieben</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>Die HEIF-Datei beschreibt Element %1 zweimal</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>Die Elementpositionen der HEIF-Datei sind %1 Byte breit</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>Die HEIF-Datei gibt die Position von Element %1 doppelt oder ohne Beschreibung an</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>Das Element %1 der HEIF-Datei liegt anderswo (Referenz %2, Methode %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>Das Element %1 der HEIF-Datei hat Bytes außerhalb der Datei (%2 Byte bei %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>Das Element %1 der HEIF-Datei hat Bytes außerhalb seiner idat-Box (%2 Byte bei %3)</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>Die HEIF-Datei verknüpft Element %1 mit Eigenschaft %2, doch eines von beiden fehlt</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>Die %1-Box der HEIF-Datei bei Byte %2 ist zu kurz für ihren Inhalt</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>Die %1-Box der HEIF-Datei bei Byte %2 hat eine unbekannte Version (%3)</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>Die HEIF-Datei enthält mehr als %1 Elementeinträge</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>Die Datei beginnt nicht wie ein TIFF</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>Die Datei ist ein BigTIFF, das nicht unterstützt wird</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>Ein Verzeichnis-Offset von %1 im TIFF zeigt in den TIFF-Kopf</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>Das Verzeichnis des TIFF bei Byte %1 wird ein zweites Mal erreicht (eine Schleife)</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>Das TIFF enthält mehr als %1 Verzeichnisse</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>Das Verzeichnis des TIFF bei Byte %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>Das TIFF enthält mehr als %1 Verzeichniseinträge</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>Das Tag %1 des TIFF bei Byte %2 gibt %3 Werte vom Typ %4 an, mehr als ein TIFF fassen kann</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>Der Wert des Tags %1 des TIFF bei Byte %2 liegt außerhalb der Datei (%3 Byte bei Byte %4)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>Das Tag %1 des TIFF bei Byte %2 sollte Verzeichnis-Offsets enthalten</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>Das Verzeichnis des TIFF bei Byte %1 hat Tag %2 ohne Tag %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>Das Verzeichnis des TIFF bei Byte %1 gibt %2 Bilddaten-Offsets und %3 Längen an</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>Das Verzeichnis des TIFF bei Byte %1 nennt Bilddaten außerhalb der Datei (%2 Byte bei Byte %3)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>Das Tag %1 des TIFF bei Byte %2 sollte Offsets oder Längen enthalten</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>Das Tag %1 des TIFF bei Byte %2 nennt mehr als %3 Streifen oder Kacheln</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>Die Datei beginnt nicht wie ein WebP</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>Der RIFF-Header des WebP gibt eine unmögliche Größe von %1 an</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>Der RIFF-Header des WebP gibt eine Größe von %1 an, mehr als die Datei enthält (%2)</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>Das WebP endet innerhalb des Chunk-Headers bei Byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>Unerwartete Daten bei Byte %1 des WebP, wo ein Chunk beginnen sollte</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>Der %1-Chunk des WebP bei Byte %2 gibt eine Länge von %3 an, mehr als die Datei noch enthält (%4)</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>Der %1-Chunk des WebP bei Byte %2 hat eine ungerade Länge und kein Füllbyte dahinter</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>Das WebP enthält mehr als %1 Chunks</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>Das WebP beginnt weder mit seinem Bild noch mit seinem erweiterten Header (VP8X)</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>Ein erweiterter Header (VP8X) bei Byte %1 des WebP, nach seinem ersten Chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>Der erweiterte Header (VP8X) des WebP hat die falsche Länge</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>Das WebP enthält keine Bilddaten</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>Die Datei ist kein JPEG-, PNG-, WebP-, GIF-, TIFF- oder HEIF-Bild</translation>
    </message>
</context>
<context>
    <name>Joiners</name>
    <message>
        <source>%1: %2</source>
        <comment>a label, then its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between items that hold lists of their own</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a name, then its details</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>JPG/PNG-Dateien</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>Die zu bereinigenden Dateien, ein vollständiger Pfad pro Zeile. Entf oder ein Doppelklick nimmt die ausgewählte Zeile aus der Liste; zum Verschieben eine Zeile ziehen oder Strg+Nach-oben bzw. Strg+Nach-unten drücken.</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>Alle Dateien mit einer gewählten Endung aus einem Ordner und allen seinen Unterordnern hinzufügen.</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>Alle Dateien aus der Liste nehmen.</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>Die mit dem Programm gelieferten Beispielbilder hinzufügen.</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>Neben jede Datei der Liste eine bereinigte Kopie schreiben, deren Name aus removed_ und dem Dateinamen besteht.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>Zeigt, welche Datei gerade bereinigt wird und wie weit der Durchlauf ist.</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>JPEG-, PNG-, WebP-, GIF-, TIFF-, HEIC- oder AVIF-Dateien auswählen, die der Liste hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Fertig.

Für %1 von %n Datei entstand keine bereinigte Kopie. Die Details nennen den Grund.</numerusform>
            <numerusform>Fertig.

Für %1 von %n Dateien entstand keine bereinigte Kopie. Die Details nennen den Grund.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n Datei wurde nicht mehr bearbeitet.</numerusform>
            <numerusform>%n Dateien wurden nicht mehr bearbeitet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Für %1 von %n Datei entstand keine bereinigte Kopie. Die Details nennen den Grund.</numerusform>
            <numerusform>Für %1 von %n Dateien entstand keine bereinigte Kopie. Die Details nennen den Grund.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n Datei enthielt Daten, die sich nicht entfernen ließen, und erhielt daher keine Kopie:</numerusform>
            <numerusform>%n Dateien enthielten Daten, die sich nicht entfernen ließen, und erhielten daher keine Kopie:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>Was %1 enthielt</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>Kopie: %1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>Kopie: keine</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Prüfung: Die Kopie wurde zurückgelesen und enthält noch Daten, die ExifTool nicht entfernen kann.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Es wurde keine bereinigte Kopie geschrieben.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>Prüfung: Jedes Byte der Kopie außerhalb der codierten Bilddaten hat Kelvane aus geprüften Werten geschrieben, und die Kopie wurde zurückgelesen: Sie enthält nur, was das Aussehen des Bildes bestimmt.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>Prüfung: Jedes Byte der Kopie außerhalb der codierten Bilddaten hat Kelvane aus geprüften Werten geschrieben, aber die Kopie konnte nicht zurückgelesen werden.</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>Was sie enthielt…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>Kopie zeigen</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>bereinigt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>Keine Fotos zu bereinigen</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>Metadaten entfernt</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>Einige Fotos konnten nicht bereinigt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>%n Datei bereinigt.</numerusform>
            <numerusform>%n Dateien bereinigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n Datei konnte nicht bereinigt werden.</numerusform>
            <numerusform>%n Dateien konnten nicht bereinigt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n hatte eine GPS-Position</numerusform>
            <numerusform>%n hatten eine GPS-Position</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n nannte die Kamera</numerusform>
            <numerusform>%n nannten die Kamera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n nannte ihre Seriennummer</numerusform>
            <numerusform>%n nannten ihre Seriennummer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n nannte Personen oder einen Urheberrechtsvermerk</numerusform>
            <numerusform>%n nannten Personen oder einen Urheberrechtsvermerk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n enthielt Miniaturen oder Vorschauen</numerusform>
            <numerusform>%n enthielten Miniaturen oder Vorschauen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n Datei bereinigt</numerusform>
            <numerusform>%n Dateien bereinigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n Datei enthielt Daten, die sich nicht entfernen ließen (Reste, keine Kopie)</numerusform>
            <numerusform>%n Dateien enthielten Daten, die sich nicht entfernen ließen (Reste, keine Kopie)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n Datei bereinigt, nicht geprüft</numerusform>
            <numerusform>%n Dateien bereinigt, nicht geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n Datei fehlgeschlagen</numerusform>
            <numerusform>%n Dateien fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Der Ordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll der Ordner geöffnet werden, in dem diese Beispieldateien liegen (damit Sie sie sich vorher ansehen können)?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>Die Einstellung „%1“ kann nicht in %2 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>Die Skin-Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>GPS-Daten</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>Personen und Urheberrecht</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>GPS-Position: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Kamera: %1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Miniaturen und Vorschauen: %n</numerusform>
            <numerusform>Miniaturen und Vorschauen: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Beschreibungen und Kommentare: %n</numerusform>
            <numerusform>Beschreibungen und Kommentare: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n weiteres Feld</numerusform>
            <numerusform>%n weitere Felder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>Farbprofil: Namen entfernt, Farben behalten</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>Farbprofil „%1“: Name entfernt, Farben behalten</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>ein beschädigtes Farbprofil (entfernt)</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>Inhaltsnachweise (%1)</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>private oder unbekannte PNG-Chunks (%1)</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>PNG-Chunks, die eine Kopie nicht behält (%1)</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>JPEG-Kommentare</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>JPEG-Segmente, die eine Kopie nicht behält (%1)</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>eine JFIF-Miniatur (%1)</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>Bytes nach dem Ende des Bildes (%1 Byte)</numerusform>
            <numerusform>Bytes nach dem Ende des Bildes (%1 Byte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>ein weiteres Bild nach dem Ende des Bildes (%1 Byte)</numerusform>
            <numerusform>ein weiteres Bild nach dem Ende des Bildes (%1 Byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>WebP-Chunks, die eine Kopie nicht behält (%1)</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>GIF-Erweiterungen, die eine Kopie nicht behält (%1)</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>TIFF-Tags, die eine Kopie nicht behält (%1)</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>HEIF-Elemente, die eine Kopie nicht behält (%1)</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>Der Werkzeugordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>Der Werkzeugordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>er ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>andere dürfen darin schreiben oder lesen (Modus %1, erwartet 700)</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>Der Werkzeugordner %1 ist nicht sicher: %2. Es wurde kein Werkzeug gestartet.</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>ExifTool ist nicht installiert, daher können keine Metadaten entfernt werden. Installieren Sie das Paket libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) und klicken Sie erneut auf „Entfernen starten“.</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>Das Werkzeug %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>Entfernt:</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>Sie enthielt keine Metadaten, die zu entfernen waren.</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>bereinigt, nicht geprüft</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>Bitte warten.. </translation>
    </message>
</context>
</TS>
