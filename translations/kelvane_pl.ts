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
        <source>%1 of %2 files got no clean copy.</source>
        <translation>%1 z %2 plików nie otrzymało oczyszczonej kopii.</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>nazwa nie jest poprawnym UTF-8</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>nie znaleziono żadnego pliku do oczyszczenia</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>nie można przechwycić SIGINT i SIGTERM; kończą one program natychmiast</translation>
    </message>
    <message>
        <source>stopped; %1 of %2 files were not reached.</source>
        <translation>zatrzymano; nieprzetworzone pliki: %1 z %2.</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>„%1” już istnieje</translation>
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
    <name>CleanImage</name>
    <message>
        <source>The image could not be rewritten cleanly</source>
        <translation>Nie udało się czysto przepisać obrazu</translation>
    </message>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>Plik PNG zawiera krytyczny blok „%1”, którego oczyszczona kopia nie może zachować, a bez niego obrazu nie da się wyświetlić</translation>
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
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>Z --clean wypisz jeden obiekt JSON na plik (ścieżka, kopia, werdykt, przyczyna, co zawierało zdjęcie), a na końcu obiekt z podsumowaniem.</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>Z --clean kończ każdy rekord na standardowym wyjściu znakiem NUL zamiast końca wiersza i wypisuj nazwy bez cudzysłowów; --files-from czyta wtedy ścieżki rozdzielone znakiem NUL.</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>Z --clean oczyść także ścieżki wymienione w pliku PLIK, po jednej w wierszu (&quot;-&quot; oznacza standardowe wejście).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 działa tylko razem z --clean.</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from wymaga pliku lub &quot;-&quot; dla standardowego wejścia.</translation>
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
        <source>could not be removed, so no copy was kept: </source>
        <translation>nie udało się usunąć, więc nie zachowano kopii: </translation>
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
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>nazwa nie jest poprawnym UTF-8</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>nazwa folderu zawiera znak sterujący lub &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>ścieżka jest za długa</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>nazwa lub jej ścieżka jest za długa</translation>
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
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>Tych ścieżek nie udało się odczytać, więc znajdujących się w nich zdjęć nie ma na liście:</translation>
    </message>
    <message>
        <source>and %1 more (see the details)</source>
        <translation>i %1 więcej (zobacz szczegóły)</translation>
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
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>Oczyszczona kopia jest zbyt duża, by ją sprawdzić</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Nie można odczytać oczyszczonej kopii: %1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>Nie można zapisać oczyszczonej kopii: %1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>Kopia została podmieniona podczas sprawdzania</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>Nie można zastąpić kopii: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>„%1” nie jest kopią utworzoną przez ten program</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Nie można otworzyć oczyszczonej kopii: %1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>Oczyszczona kopia nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS nie może odczytać profilu kolorów</translation>
    </message>
    <message>
        <source>Little CMS cannot write a neutral description</source>
        <translation>Little CMS nie może zapisać neutralnego opisu</translation>
    </message>
    <message>
        <source>The colour profile cannot be rewritten</source>
        <translation>Nie można przepisać profilu kolorów</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>Profil kolorów jest ucięty</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>Profilowi kolorów brakuje sygnatury</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>Tabela znaczników profilu kolorów wykracza poza jego koniec</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>Znacznik profilu kolorów leży poza profilem</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>Plik jest pusty</translation>
    </message>
    <message>
        <source>The file is neither a JPEG nor a PNG</source>
        <translation>Plik nie jest ani plikiem JPEG, ani PNG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>Plik JPEG kończy się wewnątrz danych obrazu zaczynających się od bajtu %1, przed znacznikiem końca</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>Plik nie zaczyna się tak jak plik JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>Plik JPEG kończy się w bajcie %1 bez znacznika końca</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>Nieoczekiwane dane w bajcie %1 pliku JPEG, tam gdzie powinien zaczynać się segment</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>Plik JPEG kończy się ciągiem bajtów wypełnienia od bajtu %1</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>Drugi początek obrazu w bajcie %1 pliku JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>Plik JPEG kończy się wewnątrz segmentu %1 od bajtu %2</translation>
    </message>
    <message>
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 bytes</source>
        <translation>Segment %1 pliku JPEG od bajtu %2 podaje niemożliwą długość: %3 B</translation>
    </message>
    <message>
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 bytes, but only %4 remain</source>
        <translation>Segment %1 pliku JPEG od bajtu %2 deklaruje %3 B, a zostało tylko %4 B</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>Dane obrazu pliku JPEG od bajtu %1 występują przed nagłówkiem ramki</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>Plik JPEG nie zawiera danych obrazu</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>Plik nie zaczyna się tak jak plik PNG</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>Plik PNG kończy się w bajcie %1 bez bloku końcowego (IEND)</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>Plik PNG kończy się wewnątrz nagłówka bloku od bajtu %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>Nieoczekiwane dane w bajcie %1 pliku PNG, tam gdzie powinien zaczynać się blok</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 bytes</source>
        <translation>Blok %1 pliku PNG od bajtu %2 podaje niemożliwą długość: %3 B</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 bytes, but only %4 remain</source>
        <translation>Blok %1 pliku PNG od bajtu %2 deklaruje %3 B, a zostało tylko %4 B</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>Blok %1 pliku PNG od bajtu %2 jest uszkodzony (suma CRC się nie zgadza)</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>Plik PNG nie zaczyna się od bloku nagłówka</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>Drugi blok nagłówka w bajcie %1 pliku PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>Blok nagłówka pliku PNG ma nieprawidłową długość</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>Plik PNG nie zawiera danych obrazu</translation>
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
        <source>Waiting for the folder of %1 to answer</source>
        <translation>Oczekiwanie na odpowiedź folderu pliku %1</translation>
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
        <source>1 file held data that could not be removed, so it got no copy:</source>
        <translation>1 plik zawierał dane, których nie udało się usunąć, więc nie otrzymał kopii:</translation>
    </message>
    <message>
        <source>%1 files held data that could not be removed, so they got no copy:</source>
        <translation>Pliki bez kopii, bo zawierały dane, których nie udało się usunąć (%1):</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>1 file was not reached.</source>
        <translation>1 plik nie został przetworzony.</translation>
    </message>
    <message>
        <source>%1 files were not reached.</source>
        <translation>Nieprzetworzone pliki: %1.</translation>
    </message>
    <message>
        <source>%1 of %2 files got no clean copy. The details say why.</source>
        <translation>%1 z %2 plików nie otrzymało oczyszczonej kopii. Szczegóły podają przyczynę.</translation>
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
    <message>
        <source>1 file held data that could not be removed (leftovers, no copy)</source>
        <translation>Pliki z danymi, których nie udało się usunąć (pozostałości, bez kopii): 1</translation>
    </message>
    <message>
        <source>%1 files held data that could not be removed (leftovers, no copy)</source>
        <translation>Pliki z danymi, których nie udało się usunąć (pozostałości, bez kopii): %1</translation>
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
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>profil kolorów: nazwy usunięte, kolory zachowane</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>profil kolorów o nazwie „%1”: nazwa usunięta, kolory zachowane</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>uszkodzony profil kolorów (usunięty)</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>poświadczenia treści (%1)</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>prywatne lub nieznane bloki PNG (%1)</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>bloki PNG, których kopia nie zachowuje (%1)</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>komentarze JPEG</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>segmenty JPEG, których kopia nie zachowuje (%1)</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>miniatura JFIF (%1)</translation>
    </message>
    <message>
        <source>bytes after the end of the image (%1 bytes)</source>
        <translation>bajty za końcem obrazu (%1 B)</translation>
    </message>
    <message>
        <source>another image after the end of the image (%1 bytes)</source>
        <translation>kolejny obraz za końcem obrazu (%1 B)</translation>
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
