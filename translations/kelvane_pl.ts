<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Pasek postępu</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano żadnych plików.</translation>
    </message>
    <message>
        <source>%1 of %2 files got no clean copy.</source>
        <translation>%1 z %2 plików nie otrzymało oczyszczonej kopii.</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>„%1” już istnieje</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Nie można otworzyć oczyszczonej kopii: %1</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Nie można odczytać oczyszczonej kopii: %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool nie zapisał zwykłego pliku</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>Nie można ustawić uprawnień oczyszczonej kopii: %1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>To jest folder, a nie plik obrazu</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>To nie jest zwykły plik (potok, gniazdo lub urządzenie), więc nie został otwarty</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>Folder %1 jest dla Ciebie tylko do odczytu, więc obok obrazu nie można zapisać oczyszczonej kopii. Skopiuj obraz do jednego ze swoich folderów i oczyść go tam.</translation>
    </message>
    <message>
        <source>ExifTool did not finish</source>
        <translation>ExifTool nie zakończył pracy</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool nieoczekiwanie przerwał pracę</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>Nie można uruchomić ExifTool</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool zakończył pracę z kodem wyjścia %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool nie zapisał kopii</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>Nie można nadać kopii nazwy „%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetl tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetl wersję i zakończ.</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>Oczyść podane pliki i foldery bez otwierania okna: zapisz obok każdego pliku oczyszczoną kopię „removed_&lt;nazwa&gt;” i wypisz jeden wiersz na plik.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg and .png in any case.</source>
        <translation>Z --clean bierz z folderów pliki, których nazwy kończą się na .WZORZEC, tak jak robi to „Dodaj JPG/PNG z folderu” (* dla wszystkich plików). Bez tej opcji: .jpg, .jpeg i .png, wielkimi lub małymi literami.</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>WZORZEC</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>Pokaż okno w jasnym lub ciemnym wariancie zamiast dopasowywać je do pulpitu.</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG and PNG photos, writing a clean copy beside each one.</source>
        <translation>Usuwa ukryte metadane (aparat, pozycja GPS, autor, komentarze) ze zdjęć JPEG i PNG, zapisując obok każdego oczyszczoną kopię.</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>Pliki i foldery do dodania do listy lub oczyszczenia.</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[ŚCIEŻKA...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext działa tylko razem z --clean.</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext wymaga wzorca, np. --ext jpg lub --ext &quot;*&quot;.</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean wymaga co najmniej jednego pliku lub folderu.</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme działa tylko z oknem.</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme przyjmuje &quot;light&quot; lub &quot;dark&quot;, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>Więcej informacji: &quot;kelvane --help&quot;.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>ścieżki</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>Z --clean po zakończeniu czyszczenia pokaż powiadomienie na pulpicie z przyciskiem, który otwiera folder kopii.</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify działa tylko razem z --clean.</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1 (odpowiedź Nie: nie ma kogo zapytać)</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1 (anulowano: nie ma kogo zapytać)</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>pozycja GPS</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>tekst PNG</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>dane producenta</translation>
    </message>
    <message>
        <source>copy still holds: </source>
        <translation>kopia nadal zawiera: </translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>Nie można odczytać pliku wskaźnika %1: %2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>Nieprawidłowy obraz: %1 nie jest plikiem kursora systemu Windows</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>w %1 w wierszu %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Wyślij zrzut ekranu z tym komunikatem e-mailem na adres %1</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Dodaj pliki – przytrzymaj Ctrl, aby zaznaczyć kilka</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Podaj rozszerzenie plików do wczytania:

(* – wszystkie pliki, txt – wszystkie pliki txt, doc – wszystkie pliki doc itd.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Wybierz folder:</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Przeciągnij i upuść tutaj pliki. Kliknij dwukrotnie element, aby go usunąć. Przesuń linię | w prawo, poza okno, aby zobaczyć pełne nazwy.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>Dodaj pliki JPG/PNG</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Rozpocznij usuwanie</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>Dodaj JPG/PNG z folderu</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Wczytaj pliki przykładowe</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>Pliki JPG/PNG</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano żadnych plików.</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool jest niedostępny</translation>
    </message>
    <message>
        <source>Processing: </source>
        <translation>Przetwarzanie: </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Done.

%1 of %2 files got no clean copy. The details say why.</source>
        <translation>Gotowe.

%1 z %2 plików nie otrzymało oczyszczonej kopii. Szczegóły podają przyczynę.</translation>
    </message>
    <message>
        <source>1 file still holds data ExifTool cannot remove:</source>
        <translation>1 plik nadal zawiera dane, których ExifTool nie potrafi usunąć:</translation>
    </message>
    <message>
        <source>%1 files still hold data ExifTool cannot remove:</source>
        <translation>Pliki nadal zawierające dane, których ExifTool nie potrafi usunąć (%1):</translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>Co zawierał plik %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>Kopia: %1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>Kopia: brak</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Powód:</translation>
    </message>
    <message>
        <source>Check: the copy was read back and holds only what decides how the picture looks.</source>
        <translation>Sprawdzenie: kopię odczytano ponownie i zawiera tylko to, co decyduje o wyglądzie obrazu.</translation>
    </message>
    <message>
        <source>Check: none, the copy could not be read back.</source>
        <translation>Sprawdzenie: brak, nie udało się ponownie odczytać kopii.</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Sprawdzenie: kopię odczytano ponownie i nadal zawiera dane, których ExifTool nie potrafi usunąć.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Nie zapisano oczyszczonej kopii.</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>Co zawierał…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>Pokaż kopię</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>oczyszczony</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>niesprawdzony</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>pozostałości</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>Brak zdjęć do oczyszczenia</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>Metadane usunięte</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>Niektórych zdjęć nie udało się oczyścić</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>Oczyszczono %n plik.</numerusform>
            <numerusform>Oczyszczono %n pliki.</numerusform>
            <numerusform>Oczyszczono %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>Nie udało się oczyścić %n pliku.</numerusform>
            <numerusform>Nie udało się oczyścić %n plików.</numerusform>
            <numerusform>Nie udało się oczyścić %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message>
        <source>%1 had a GPS position</source>
        <translation>z pozycją GPS: %1</translation>
    </message>
    <message>
        <source>%1 named the camera</source>
        <translation>z nazwą aparatu: %1</translation>
    </message>
    <message>
        <source>%1 gave its serial number</source>
        <translation>z numerem seryjnym: %1</translation>
    </message>
    <message>
        <source>%1 named people or a copyright</source>
        <translation>z nazwiskami osób lub prawami autorskimi: %1</translation>
    </message>
    <message>
        <source>%1 held thumbnails or previews</source>
        <translation>z miniaturami lub podglądami: %1</translation>
    </message>
    <message>
        <source>1 file cleaned</source>
        <translation>Oczyszczone pliki: 1</translation>
    </message>
    <message>
        <source>%1 files cleaned</source>
        <translation>Oczyszczone pliki: %1</translation>
    </message>
    <message>
        <source>1 file still holds data ExifTool cannot remove (leftovers)</source>
        <translation>Pliki z danymi, których ExifTool nie potrafi usunąć (pozostałości): 1</translation>
    </message>
    <message>
        <source>%1 files still hold data ExifTool cannot remove (leftovers)</source>
        <translation>Pliki z danymi, których ExifTool nie potrafi usunąć (pozostałości): %1</translation>
    </message>
    <message>
        <source>1 file cleaned, not checked</source>
        <translation>Pliki oczyszczone, niesprawdzone: 1</translation>
    </message>
    <message>
        <source>%1 files cleaned, not checked</source>
        <translation>Pliki oczyszczone, niesprawdzone: %1</translation>
    </message>
    <message>
        <source>1 file failed</source>
        <translation>Pliki z niepowodzeniem: 1</translation>
    </message>
    <message>
        <source>%1 files failed</source>
        <translation>Pliki z niepowodzeniem: %1</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Nie udało się otworzyć folderu: %1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Czy otworzyć folder, w którym są zapisane te pliki przykładowe (aby obejrzeć je przed pracą)?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>Nie można zapisać ustawienia „%1” w %2</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>Nie można odczytać pliku skórki %1: %2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>Dane GPS</translation>
    </message>
    <message>
        <source>GPS position: </source>
        <translation>Pozycja GPS: </translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Dane aparatu</translation>
    </message>
    <message>
        <source>Camera: </source>
        <translation>Aparat: </translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daty</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>Osoby i prawa autorskie</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Thumbnails and previews: %1</source>
        <translation>Miniatury i podglądy: %1</translation>
    </message>
    <message>
        <source>Descriptions and comments: %1</source>
        <translation>Opisy i komentarze: %1</translation>
    </message>
    <message>
        <source>%1 other fields</source>
        <translation>Inne pola: %1</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>Nie można utworzyć folderu narzędzi %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>Nie można odczytać folderu narzędzi %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>nie jest folderem</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>inni mogą w nim zapisywać lub go czytać (tryb %1, oczekiwano 700)</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>Folder narzędzi %1 nie jest bezpieczny: %2. Nie uruchomiono żadnego narzędzia.</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>ExifTool nie jest zainstalowany, więc nie można usunąć metadanych. Zainstaluj pakiet libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) i ponownie kliknij „Rozpocznij usuwanie”.</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>Nie można zapisać narzędzia %1: %2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>Usunięto:</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>Nie zawierał metadanych do usunięcia.</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>oczyszczony, niesprawdzony</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>Proszę czekać.. </translation>
    </message>
</context>
</TS>
