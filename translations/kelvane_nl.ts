<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Voortgangsbalk</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Bezig met: %1</translation>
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
</TS>
