<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Voortgangsbalk</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>de naam is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>geen bestand gevonden om op te schonen</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>SIGINT en SIGTERM kunnen niet worden opgevangen; ze beëindigen het programma direct</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>gestopt; niet meer aan de beurt gekomen: %1 van %n bestand.</numerusform>
            <numerusform>gestopt; niet meer aan de beurt gekomen: %1 van de %n bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>geen opgeschoonde kopie voor %1 van %n bestand.</numerusform>
            <numerusform>geen opgeschoonde kopie voor %1 van de %n bestanden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>&apos;%1&apos; bestaat al</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool heeft geen gewoon bestand geschreven</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>Kan de rechten van de opgeschoonde kopie niet instellen: %1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Kan het bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>Dit is een map, geen afbeeldingsbestand</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>Dit is geen gewoon bestand (een pipe, socket of apparaat), dus het is niet geopend</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>De map %1 is voor u alleen-lezen, dus er kan geen opgeschoonde kopie naast de afbeelding worden geschreven. Kopieer de afbeelding naar een van uw eigen mappen en schoon haar daar op.</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool is onverwacht gestopt</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>ExifTool kon niet worden gestart</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool eindigde met afsluitcode %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool heeft geen kopie geschreven</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>Kan de kopie niet &apos;%1&apos; noemen: %2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>Een ander programma heeft de kopie gewijzigd voordat ze haar naam kreeg, dus is ze verwijderd</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>De PNG bevat een kritieke chunk &apos;%1&apos; die een opgeschoonde kopie niet kan behouden, en zonder die chunk kan de afbeelding niet worden weergegeven</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>De kopie bevat bij byte %1 bytes die het programma niet kan verklaren</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>De JPEG is opgeslagen in hiërarchische modus, die geen gangbaar programma weergeeft</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>De frameheader van de JPEG bij byte %1 is ongeldig</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>Een tweede frameheader bij byte %1 van de JPEG</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>De scanheader van de JPEG bij byte %1 is ongeldig</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>De beeldgegevens van de PNG kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>De beeldgegevens van de PNG bevatten meer dan de afbeelding nodig heeft en kunnen niet opnieuw worden geschreven</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>De beeldgegevens van de PNG eindigen vóór het einde van de afbeelding</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>De beeldgegevens van de PNG zijn beschadigd</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>De headerchunk van de PNG is ongeldig</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>De afbeelding van de PNG is te groot</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>Het palet van de PNG ontbreekt of is ongeldig</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>Het programma kan van dit soort bestand geen kopie samenstellen</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>Bezig met: </translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>Wachten tot de map van %1 antwoordt</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool is niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>De opgegeven bestanden en mappen opschonen zonder venster: naast elk bestand een opgeschoonde kopie ‘removed_&lt;naam&gt;’ schrijven en per bestand één regel tonen.</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>PATROON</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>Het venster licht of donker tonen in plaats van het bureaublad te volgen.</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>Bestanden en mappen om op te nemen of op te schonen.</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[PAD...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext werkt alleen samen met --clean.</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext heeft een patroon nodig, bijvoorbeeld --ext jpg of --ext &quot;*&quot;.</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean heeft minstens één bestand of map nodig.</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme werkt alleen met het venster.</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme verwacht &quot;light&quot; of &quot;dark&quot;, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>Probeer &quot;kelvane --help&quot; voor meer informatie.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>paden</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>Met --clean een bureaubladmelding tonen als het opschonen klaar is, met een knop die de map van de kopieën opent.</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify werkt alleen samen met --clean.</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>Met --clean per bestand één JSON-object schrijven (pad, kopie, oordeel, reden, wat de foto bevatte) en als laatste een object met de samenvatting.</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>Met --clean elk record op standaarduitvoer afsluiten met NUL in plaats van een regeleinde en namen zonder aanhalingstekens schrijven; --files-from leest dan door NUL gescheiden paden.</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>Met --clean ook de paden in BESTAND opschonen, één per regel (&quot;-&quot; voor standaardinvoer).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 werkt alleen samen met --clean.</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from heeft een bestand nodig, of &quot;-&quot; voor standaardinvoer.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>Met --clean uit mappen de bestanden nemen waarvan de naam eindigt op .PATROON, zoals ‘JPG/PNG uit map toevoegen’ dat doet (* voor alle bestanden). Zonder deze optie: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif en .avif, in hoofd- of kleine letters.</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>Verwijdert verborgen metadata (camera, gps-positie, auteur, opmerkingen) uit JPEG-, PNG-, WebP-, GIF-, TIFF-, HEIC- en AVIF-foto’s en schrijft naast elke foto een opgeschoonde kopie.</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1 (met Nee beantwoord: er is niemand om het te vragen)</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1 (geannuleerd: er is niemand om het te vragen)</translation>
    </message>
</context>
<context>
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>De grafische besturingsextensie van de GIF op byte %1 heeft de verkeerde lengte</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>De HEIF noemt geen hoofdafbeelding</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>De afbeelding van de HEIF bestaat uit een item dat dit programma niet kan kopiëren</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>De afbeelding van de HEIF heeft een item nodig dat het bestand niet beschrijft</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>De HEIF koppelt een item aan een eigenschap die ontbreekt</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>De afbeelding van de HEIF heeft een eigenschap nodig die dit programma niet kan kopiëren</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>De HEIF bevat te veel items</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>Het merk van de HEIF is niet dat van een afbeelding</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>De HEIF is te groot voor de kopie van dit programma</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>Een tag op pagina %1 van de TIFF heeft een type dat hij niet kan hebben</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>Pagina %1 van de TIFF is een JPEG oude stijl, die dit programma niet kan kopiëren</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>De JPEG-tabellen van pagina %1 van de TIFF bevatten meer dan tabellen</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>Pagina %1 van de TIFF heeft geen afbeeldingsgegevens</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>Een JPEG-strook of -tegel van pagina %1 van de TIFF bevat meer dan zijn afbeelding</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>De TIFF wordt groter dan 4 GB bij pagina %1</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>De uitgebreide header (VP8X) van de WebP heeft de verkeerde lengte</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>De animatieheader (ANIM) van de WebP is niet één enkele van de juiste lengte</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>Een frame (ANMF) van de WebP is korter dan zijn header</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>Een frame (ANMF) van de WebP bevat een chunk die voorbij zijn einde loopt</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>Een frame (ANMF) van de WebP bevat niet precies één afbeelding</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>De animatie van de WebP mist haar header (VP8X, ANIM) of haar frames (ANMF)</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>De WebP bevat niet precies één afbeelding</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>De afbeelding van de WebP begint niet met een header die het programma kan lezen</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>Het canvas van de WebP is te groot voor zijn uitgebreide header</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>De WebP is te groot voor zijn RIFF-header</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>GPS-positie</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>PNG-tekst</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>fabrikantgegevens</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>kon niet worden verwijderd, dus er is geen kopie bewaard: %1</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>Kan het aanwijzerbestand %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>Ongeldige afbeelding: %1 is geen Windows-cursorbestand</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>Toepassingsfout</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>in %1 op regel %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Stuur een schermafbeelding van deze melding per e-mail naar %1</translation>
    </message>
</context>
<context>
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>De EXIF-gegevens zijn te kort voor hun kop</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>De EXIF-gegevens beginnen niet met een TIFF-kop</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>De EXIF-map %1 leidt terug naar een die al gelezen is</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>De EXIF-map %1 ligt buiten de EXIF-gegevens</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>De EXIF-map %1 heeft %2 items, meer dan een foto bevat</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>De EXIF-gegevens bevatten meer velden dan een foto</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>De EXIF-map %1 bevat items van een onbekend type</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>Een waarde in de EXIF-map %1 ligt buiten de EXIF-gegevens</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Bestand(en) toevoegen – houd Ctrl ingedrukt om meerdere te kiezen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Index buiten bereik</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
</context>
<context>
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>de naam is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>de mapnaam bevat een besturingsteken of een &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>het pad is te lang</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>de naam of het pad ervan is te lang</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>het is een named pipe, geen bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>het is een koppeling die nergens heen leidt</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Voer de extensie in van de bestanden die u wilt laden:

(* voor alle bestanden, txt voor alle txt-bestanden, doc voor alle doc-bestanden, enz.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Kies een map:</translation>
    </message>
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>Deze paden konden niet worden gelezen, dus de foto’s erin staan niet in de lijst:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>en nog %n (zie de details)</numerusform>
            <numerusform>en nog %n (zie de details)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Sleep bestanden hierheen. Dubbelklik op een item om het uit de lijst te halen. Schuif de lijn | naar rechts, buiten het venster, om de volledige namen te zien.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>JPG/PNG-bestanden toevoegen</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Metadata verwijderen</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>JPG/PNG uit map toevoegen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Voorbeeldbestanden laden</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>JPG/PNG-bestanden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>De opgeschoonde kopie is te groot om te controleren</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Kan de opgeschoonde kopie niet lezen: %1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>Kan de opgeschoonde kopie niet schrijven: %1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>De kopie is vervangen terwijl ze werd gecontroleerd</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>Kan de kopie niet vervangen: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>&apos;%1&apos; is geen kopie die dit programma heeft gemaakt</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Kan de opgeschoonde kopie niet openen: %1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>De opgeschoonde kopie is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS kan het kleurprofiel niet lezen</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>Het kleurprofiel is een devicelink-, abstract of named-colorprofiel, dat een foto niet kan gebruiken</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>Het kleurprofiel is van geen bekende soort</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>Het kleurprofiel heeft geen bekende kleurruimte</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>Het kleurprofiel heeft geen bekende verbindingsruimte</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>Het kleurprofiel bevat geen kleuren die Little CMS kan gebruiken</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>Het kleurprofiel blijft niet hetzelfde wanneer het opnieuw wordt geschreven</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS kan het kleurprofiel niet opnieuw schrijven</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>Het kleurprofiel is afgekapt</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>Het kleurprofiel mist zijn handtekening</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>De tagtabel van het kleurprofiel loopt voorbij het einde van het profiel</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>Een tag van het kleurprofiel ligt buiten het profiel</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>Het bestand is leeg</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>De JPEG eindigt binnen de beeldgegevens die bij byte %1 beginnen, vóór de eindmarkering</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>Het bestand begint niet zoals een JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>De JPEG eindigt bij byte %1 zonder eindmarkering</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>Onverwachte gegevens bij byte %1 van de JPEG, waar een segment had moeten beginnen</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>De JPEG eindigt bij byte %1 in een reeks opvulbytes</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>Een tweede beeldbegin bij byte %1 van de JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>De JPEG eindigt binnen het %1-segment bij byte %2</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>De beeldgegevens van de JPEG bij byte %1 komen vóór de frameheader</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>De JPEG bevat geen beeldgegevens</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>Het bestand begint niet zoals een PNG</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>De PNG eindigt bij byte %1 zonder slotchunk (IEND)</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>De PNG eindigt binnen de chunkheader bij byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>Onverwachte gegevens bij byte %1 van de PNG, waar een chunk had moeten beginnen</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>De %1-chunk van de PNG bij byte %2 is beschadigd (de CRC klopt niet)</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>De PNG begint niet met de headerchunk</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>Een tweede headerchunk bij byte %1 van de PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>De headerchunk van de PNG heeft de verkeerde lengte</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>De PNG bevat geen beeldgegevens</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Het %1-segment van de JPEG bij byte %2 geeft een onmogelijke lengte van %3 byte op</numerusform>
            <numerusform>Het %1-segment van de JPEG bij byte %2 geeft een onmogelijke lengte van %3 bytes op</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>De %1-chunk van de PNG bij byte %2 geeft een onmogelijke lengte van %3 byte op</numerusform>
            <numerusform>De %1-chunk van de PNG bij byte %2 geeft een onmogelijke lengte van %3 bytes op</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>De %1-chunk van de PNG bij byte %2 claimt %3 byte, meer dan er in het bestand over is (%4)</numerusform>
            <numerusform>De %1-chunk van de PNG bij byte %2 claimt %3 bytes, meer dan er in het bestand over is (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Het %1-segment van de JPEG bij byte %2 claimt %3 byte, meer dan er in het bestand over is (%4)</numerusform>
            <numerusform>Het %1-segment van de JPEG bij byte %2 claimt %3 bytes, meer dan er in het bestand over is (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>De GIF bevat geen beeld</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>Het bestand begint niet zoals een GIF</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>De GIF eindigt binnen de logische schermdescriptor</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>De GIF eindigt binnen de globale kleurentabel</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>De GIF eindigt bij byte %1 zonder eindmarkering</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>De GIF bevat meer dan %1 blokken</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>Onverwachte gegevens bij byte %1 van de GIF, waar een blok had moeten beginnen</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>De GIF eindigt binnen het blok bij byte %1</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>Het bestand begint niet zoals een HEIF-bestand</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>Het HEIF-bestand bevat %1 meta-boxen, niet één</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>Het HEIF-bestand eindigt binnen de boxheader bij byte %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>De %1-box van het HEIF-bestand bij byte %2 claimt %3 bytes, terwijl er %4 over zijn</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>Het HEIF-bestand bevat meer dan %1 boxen</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>De boxen van het HEIF-bestand zijn meer dan %1 niveaus diep genest</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>Het bestand is geen HEIF- of AVIF-afbeelding (brand %1)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>De meta-box van het HEIF-bestand bevat meer dan één %1-box</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>Het primaire item %1 van het HEIF-bestand is niet beschreven</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>Het HEIF-bestand beschrijft item %1 twee keer</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>De itemlocaties van het HEIF-bestand zijn %1 bytes breed</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>Het HEIF-bestand geeft de locatie van item %1 twee keer of zonder beschrijving op</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>Item %1 van het HEIF-bestand ligt elders (verwijzing %2, methode %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>Item %1 van het HEIF-bestand heeft bytes buiten het bestand (%2 bytes bij %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>Item %1 van het HEIF-bestand heeft bytes buiten zijn idat-box (%2 bytes bij %3)</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>Het HEIF-bestand koppelt item %1 aan eigenschap %2, maar een van beide bestaat niet</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>De %1-box van het HEIF-bestand bij byte %2 is te kort voor wat hij bevat</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>De %1-box van het HEIF-bestand bij byte %2 heeft een onbekende versie (%3)</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>Het HEIF-bestand bevat meer dan %1 itemvermeldingen</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>Het bestand begint niet zoals een TIFF</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>Het bestand is een BigTIFF, en dat wordt niet ondersteund</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>Een map-offset van %1 in de TIFF wijst in de kop van de TIFF</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>De map van de TIFF bij byte %1 wordt een tweede keer bereikt (een lus)</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>De TIFF bevat meer dan %1 mappen</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>De map van de TIFF bij byte %1 loopt voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>De TIFF bevat meer dan %1 map-items</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>De tag %1 van de TIFF bij byte %2 claimt %3 waarden van type %4, meer dan een TIFF kan bevatten</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>De waarde van de tag %1 van de TIFF bij byte %2 ligt buiten het bestand (%3 bytes bij byte %4)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>De tag %1 van de TIFF bij byte %2 had map-offsets moeten bevatten</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>De map van de TIFF bij byte %1 heeft tag %2 zonder tag %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>De map van de TIFF bij byte %1 geeft %2 offsets van beeldgegevens en %3 lengtes op</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>De map van de TIFF bij byte %1 verwijst naar beeldgegevens buiten het bestand (%2 bytes bij byte %3)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>De tag %1 van de TIFF bij byte %2 had offsets of lengtes moeten bevatten</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>De tag %1 van de TIFF bij byte %2 noemt meer dan %3 strips of tegels</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>Het bestand begint niet zoals een WebP</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>De RIFF-header van de WebP geeft een onmogelijke grootte van %1 op</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>De RIFF-header van de WebP claimt een grootte van %1, meer dan het bestand bevat (%2)</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>De WebP eindigt binnen de chunkheader bij byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>Onverwachte gegevens bij byte %1 van de WebP, waar een chunk had moeten beginnen</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>De %1-chunk van de WebP bij byte %2 claimt een lengte van %3, meer dan er in het bestand over is (%4)</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>De %1-chunk van de WebP bij byte %2 heeft een oneven lengte en geen opvulbyte erna</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>De WebP bevat meer dan %1 chunks</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>De WebP begint niet met het beeld of de uitgebreide header (VP8X)</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>Een uitgebreide header (VP8X) bij byte %1 van de WebP, na de eerste chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>De uitgebreide header (VP8X) van de WebP heeft de verkeerde lengte</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>De WebP bevat geen beeldgegevens</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>Het bestand is geen JPEG-, PNG-, WebP-, GIF-, TIFF- of HEIF-afbeelding</translation>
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
        <translation>JPG/PNG-bestanden</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>De bestanden die worden opgeschoond, één volledig pad per rij. Delete of dubbelklikken haalt de geselecteerde rij uit de lijst; sleep een rij, of druk op Ctrl+Omhoog of Ctrl+Omlaag, om hem te verplaatsen.</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>Alle bestanden met een gekozen extensie uit een map en alle onderliggende mappen toevoegen.</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>Alle bestanden uit de lijst halen.</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>De voorbeeldafbeeldingen toevoegen die bij het programma horen.</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>Naast elk bestand in de lijst een opgeschoonde kopie schrijven met de naam removed_ gevolgd door de bestandsnaam.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>Toont welk bestand wordt opgeschoond en hoe ver de verwerking is.</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>JPEG-, PNG-, WebP-, GIF-, TIFF-, HEIC- of AVIF-bestanden kiezen om aan de lijst toe te voegen.</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Geen bestanden toegevoegd.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Klaar.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Gestopt.</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Klaar.

Geen opgeschoonde kopie voor %1 van %n bestand. De details vermelden waarom.</numerusform>
            <numerusform>Klaar.

Geen opgeschoonde kopie voor %1 van de %n bestanden. De details vermelden waarom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n bestand is niet meer aan de beurt gekomen.</numerusform>
            <numerusform>%n bestanden zijn niet meer aan de beurt gekomen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Geen opgeschoonde kopie voor %1 van %n bestand. De details vermelden waarom.</numerusform>
            <numerusform>Geen opgeschoonde kopie voor %1 van de %n bestanden. De details vermelden waarom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n bestand bevatte gegevens die niet verwijderd konden worden en kreeg daarom geen kopie:</numerusform>
            <numerusform>%n bestanden bevatten gegevens die niet verwijderd konden worden en kregen daarom geen kopie:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>Wat %1 bevatte</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>Kopie: %1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>Kopie: geen</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Reden:</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Controle: de kopie is teruggelezen en bevat nog gegevens die ExifTool niet kan verwijderen.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Er is geen opgeschoonde kopie geschreven.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>Controle: elke byte van de kopie buiten de gecodeerde beeldgegevens is door Kelvane geschreven uit waarden die het heeft gecontroleerd, en de kopie is teruggelezen: ze bevat alleen wat bepaalt hoe de afbeelding eruitziet.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>Controle: elke byte van de kopie buiten de gecodeerde beeldgegevens is door Kelvane geschreven uit waarden die het heeft gecontroleerd, maar de kopie kon niet worden teruggelezen.</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>Wat het bevatte…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>Kopie tonen</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>opgeschoond</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>niet gecontroleerd</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>restanten</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>Geen foto’s om op te schonen</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>Metadata verwijderd</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>Sommige foto’s konden niet worden opgeschoond</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>%n bestand opgeschoond.</numerusform>
            <numerusform>%n bestanden opgeschoond.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n bestand kon niet worden opgeschoond.</numerusform>
            <numerusform>%n bestanden konden niet worden opgeschoond.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n had een GPS-positie</numerusform>
            <numerusform>%n hadden een GPS-positie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n noemde de camera</numerusform>
            <numerusform>%n noemden de camera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n gaf het serienummer</numerusform>
            <numerusform>%n gaven het serienummer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n noemde personen of een copyright</numerusform>
            <numerusform>%n noemden personen of een copyright</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n bevatte miniaturen of voorbeelden</numerusform>
            <numerusform>%n bevatten miniaturen of voorbeelden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n bestand opgeschoond</numerusform>
            <numerusform>%n bestanden opgeschoond</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n bestand bevatte gegevens die niet verwijderd konden worden (restanten, geen kopie)</numerusform>
            <numerusform>%n bestanden bevatten gegevens die niet verwijderd konden worden (restanten, geen kopie)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n bestand opgeschoond, niet gecontroleerd</numerusform>
            <numerusform>%n bestanden opgeschoond, niet gecontroleerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n bestand mislukt</numerusform>
            <numerusform>%n bestanden mislukt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>De map kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Wilt u de map openen waarin deze voorbeeldbestanden staan (zodat u ze kunt bekijken voordat u ermee aan de slag gaat)?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>Kan de instelling ‘%1’ niet opslaan in %2</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>Kan het skinbestand %1 niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>GPS-gegevens</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Cameragegevens</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>Personen en copyright</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>serienummer %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, serienummer %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>GPS-positie: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Camera: %1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Miniaturen en voorbeelden: %n</numerusform>
            <numerusform>Miniaturen en voorbeelden: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Beschrijvingen en opmerkingen: %n</numerusform>
            <numerusform>Beschrijvingen en opmerkingen: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n ander veld</numerusform>
            <numerusform>%n andere velden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>kleurprofiel: namen verwijderd, kleuren behouden</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>kleurprofiel met de naam &apos;%1&apos;: naam verwijderd, kleuren behouden</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>een beschadigd kleurprofiel (verwijderd)</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>inhoudsreferenties (%1)</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>privé- of onbekende PNG-chunks (%1)</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>PNG-chunks die een kopie niet behoudt (%1)</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>JPEG-opmerkingen</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>JPEG-segmenten die een kopie niet behoudt (%1)</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>een JFIF-miniatuur (%1)</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>bytes na het einde van de afbeelding (%1 byte)</numerusform>
            <numerusform>bytes na het einde van de afbeelding (%1 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>nog een afbeelding na het einde van de afbeelding (%1 byte)</numerusform>
            <numerusform>nog een afbeelding na het einde van de afbeelding (%1 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>WebP-chunks die een kopie niet behoudt (%1)</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>GIF-extensies die een kopie niet behoudt (%1)</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>TIFF-tags die een kopie niet behoudt (%1)</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>HEIF-items die een kopie niet behoudt (%1)</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>Kan de gereedschapsmap %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>Kan de gereedschapsmap %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>het is een symbolische koppeling</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>het is geen map</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>hij is van een andere gebruiker</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>anderen mogen erin schrijven of hem lezen (modus %1, verwacht 700)</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>De gereedschapsmap %1 is niet veilig: %2. Er is geen gereedschap gestart.</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>ExifTool is niet geïnstalleerd, dus er kunnen geen metadata worden verwijderd. Installeer het pakket libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) en klik opnieuw op &quot;Metadata verwijderen&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>Kan het gereedschap %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>Verwijderd:</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>Het bevatte geen metadata om te verwijderen.</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>opgeschoond, niet gecontroleerd</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>Even geduld.. </translation>
    </message>
</context>
</TS>
