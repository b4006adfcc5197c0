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
        <source>No files added.</source>
        <translation>Geen bestanden toegevoegd.</translation>
    </message>
    <message>
        <source>%1 of %2 files got no clean copy.</source>
        <translation>%1 van %2 bestanden kregen geen opgeschoonde kopie.</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>&apos;%1&apos; bestaat al</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Kan de opgeschoonde kopie niet openen: %1</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Kan de opgeschoonde kopie niet lezen: %1</translation>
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
        <source>ExifTool did not finish</source>
        <translation>ExifTool is niet klaar gekomen</translation>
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
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg and .png in any case.</source>
        <translation>Met --clean uit mappen de bestanden nemen waarvan de naam eindigt op .PATROON, zoals ‘JPG/PNG uit map toevoegen’ dat doet (* voor alle bestanden). Zonder deze optie: .jpg, .jpeg en .png, in hoofd- of kleine letters.</translation>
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
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG and PNG photos, writing a clean copy beside each one.</source>
        <translation>Verwijdert verborgen metadata (camera, gps-positie, auteur, opmerkingen) uit JPEG- en PNG-foto’s en schrijft naast elke foto een opgeschoonde kopie.</translation>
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
        <source>copy still holds: </source>
        <translation>kopie bevat nog: </translation>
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
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Sleep bestanden hierheen. Dubbelklik op een item om het te verwijderen. Schuif de lijn | naar rechts, buiten het venster, om de volledige namen te zien.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>JPG/PNG-bestanden toevoegen</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Verwijderen starten</translation>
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
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Geen bestanden toegevoegd.</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool is niet beschikbaar</translation>
    </message>
    <message>
        <source>Processing: </source>
        <translation>Bezig met: </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Klaar.</translation>
    </message>
    <message>
        <source>Done.

%1 of %2 files got no clean copy. The details say why.</source>
        <translation>Klaar.

%1 van %2 bestanden kregen geen opgeschoonde kopie. De details vermelden waarom.</translation>
    </message>
    <message>
        <source>1 file still holds data ExifTool cannot remove:</source>
        <translation>1 bestand bevat nog gegevens die ExifTool niet kan verwijderen:</translation>
    </message>
    <message>
        <source>%1 files still hold data ExifTool cannot remove:</source>
        <translation>%1 bestanden bevatten nog gegevens die ExifTool niet kan verwijderen:</translation>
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
        <source>Check: the copy was read back and holds only what decides how the picture looks.</source>
        <translation>Controle: de kopie is teruggelezen en bevat alleen wat bepaalt hoe de afbeelding eruitziet.</translation>
    </message>
    <message>
        <source>Check: none, the copy could not be read back.</source>
        <translation>Controle: geen, de kopie kon niet worden teruggelezen.</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Controle: de kopie is teruggelezen en bevat nog gegevens die ExifTool niet kan verwijderen.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Er is geen opgeschoonde kopie geschreven.</translation>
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
    <message>
        <source>%1 had a GPS position</source>
        <translation>%1 hadden een GPS-positie</translation>
    </message>
    <message>
        <source>%1 named the camera</source>
        <translation>%1 noemden de camera</translation>
    </message>
    <message>
        <source>%1 gave its serial number</source>
        <translation>%1 gaven het serienummer</translation>
    </message>
    <message>
        <source>%1 named people or a copyright</source>
        <translation>%1 noemden personen of een copyright</translation>
    </message>
    <message>
        <source>%1 held thumbnails or previews</source>
        <translation>%1 bevatten miniaturen of voorbeelden</translation>
    </message>
    <message>
        <source>1 file cleaned</source>
        <translation>1 bestand opgeschoond</translation>
    </message>
    <message>
        <source>%1 files cleaned</source>
        <translation>%1 bestanden opgeschoond</translation>
    </message>
    <message>
        <source>1 file still holds data ExifTool cannot remove (leftovers)</source>
        <translation>1 bestand bevat nog gegevens die ExifTool niet kan verwijderen (restanten)</translation>
    </message>
    <message>
        <source>%1 files still hold data ExifTool cannot remove (leftovers)</source>
        <translation>%1 bestanden bevatten nog gegevens die ExifTool niet kan verwijderen (restanten)</translation>
    </message>
    <message>
        <source>1 file cleaned, not checked</source>
        <translation>1 bestand opgeschoond, niet gecontroleerd</translation>
    </message>
    <message>
        <source>%1 files cleaned, not checked</source>
        <translation>%1 bestanden opgeschoond, niet gecontroleerd</translation>
    </message>
    <message>
        <source>1 file failed</source>
        <translation>1 bestand mislukt</translation>
    </message>
    <message>
        <source>%1 files failed</source>
        <translation>%1 bestanden mislukt</translation>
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
        <source>GPS position: </source>
        <translation>GPS-positie: </translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Cameragegevens</translation>
    </message>
    <message>
        <source>Camera: </source>
        <translation>Camera: </translation>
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
        <source>Thumbnails and previews: %1</source>
        <translation>Miniaturen en voorbeelden: %1</translation>
    </message>
    <message>
        <source>Descriptions and comments: %1</source>
        <translation>Beschrijvingen en opmerkingen: %1</translation>
    </message>
    <message>
        <source>%1 other fields</source>
        <translation>%1 andere velden</translation>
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
        <translation>ExifTool is niet geïnstalleerd, dus er kunnen geen metadata worden verwijderd. Installeer het pakket libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) en klik opnieuw op &quot;Verwijderen starten&quot;.</translation>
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
