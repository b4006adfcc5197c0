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
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>zatrzymano; nie przetworzono %1 z %n pliku.</numerusform>
            <numerusform>zatrzymano; nie przetworzono %1 z %n plików.</numerusform>
            <numerusform>zatrzymano; nie przetworzono %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>nie udało się utworzyć oczyszczonej kopii dla %1 z %n pliku.</numerusform>
            <numerusform>nie udało się utworzyć oczyszczonej kopii dla %1 z %n plików.</numerusform>
            <numerusform>nie udało się utworzyć oczyszczonej kopii dla %1 z %n plików.</numerusform>
        </translation>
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
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>Inny program zmienił kopię, zanim otrzymała nazwę, więc została usunięta</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>Plik PNG zawiera krytyczny blok „%1”, którego oczyszczona kopia nie może zachować, a bez niego obrazu nie da się wyświetlić</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>Kopia zawiera w bajcie %1 bajty, których program nie potrafi wyjaśnić</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>Plik JPEG zapisano w trybie hierarchicznym, którego nie wyświetla żaden popularny program</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>Nagłówek ramki pliku JPEG od bajtu %1 jest nieprawidłowy</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>Drugi nagłówek ramki w bajcie %1 pliku JPEG</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>Nagłówek skanu pliku JPEG od bajtu %1 jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>Nie można odczytać danych obrazu pliku PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>Dane obrazu pliku PNG zawierają więcej, niż potrzebuje obraz, i nie można ich zapisać na nowo</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>Dane obrazu pliku PNG kończą się przed końcem obrazu</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>Dane obrazu pliku PNG są uszkodzone</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>Blok nagłówka pliku PNG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>Obraz pliku PNG jest zbyt duży</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>Brak palety pliku PNG lub jest ona nieprawidłowa</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>Program nie potrafi złożyć kopii pliku tego rodzaju</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>Przetwarzanie: </translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>Oczekiwanie na odpowiedź folderu pliku %1</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool jest niedostępny</translation>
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
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>Z --clean bierz z folderów pliki, których nazwy kończą się na .WZORZEC, tak jak robi to „Dodaj JPG/PNG z folderu” (* dla wszystkich plików). Bez tej opcji: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif i .avif, wielkimi lub małymi literami.</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>Usuwa ukryte metadane (aparat, pozycja GPS, autor, komentarze) ze zdjęć JPEG, PNG, WebP, GIF, TIFF, HEIC i AVIF, zapisując obok każdego oczyszczoną kopię.</translation>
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
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>Rozszerzenie sterowania grafiką w GIF-ie na bajcie %1 ma złą długość</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>Plik HEIF nie wskazuje obrazu głównego</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>Obraz pliku HEIF składa się z elementu, którego ten program nie potrafi skopiować</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>Obraz pliku HEIF potrzebuje elementu, którego plik nie opisuje</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>Plik HEIF wiąże element z właściwością, której nie ma</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>Obraz pliku HEIF potrzebuje właściwości, której ten program nie potrafi skopiować</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>Plik HEIF zawiera zbyt wiele elementów</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>Marka pliku HEIF nie jest marką obrazu</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>Plik HEIF jest za duży dla kopii tego programu</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>Znacznik na stronie %1 pliku TIFF ma typ, którego nie może mieć</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>Strona %1 pliku TIFF to JPEG w starym stylu, którego ten program nie potrafi skopiować</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>Tabele JPEG strony %1 pliku TIFF zawierają więcej niż tabele</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>Strona %1 pliku TIFF nie ma danych obrazu</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>Pasek lub kafelek JPEG strony %1 pliku TIFF zawiera więcej niż swój obraz</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>Plik TIFF przekracza 4 GB na stronie %1</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>Rozszerzony nagłówek (VP8X) pliku WebP ma złą długość</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>Nagłówek animacji (ANIM) pliku WebP nie jest jednym nagłówkiem właściwej długości</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>Klatka (ANMF) pliku WebP jest krótsza niż jej nagłówek</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>Klatka (ANMF) pliku WebP zawiera fragment wychodzący poza jej koniec</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>Klatka (ANMF) pliku WebP nie zawiera dokładnie jednego obrazu</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>Animacji pliku WebP brakuje nagłówka (VP8X, ANIM) lub klatek (ANMF)</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>Plik WebP nie zawiera dokładnie jednego obrazu</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>Obraz pliku WebP nie zaczyna się nagłówkiem, który program potrafi odczytać</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>Płótno pliku WebP jest za duże dla jego rozszerzonego nagłówka</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>Plik WebP jest za duży dla swojego nagłówka RIFF</translation>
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
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>nie udało się usunąć, więc nie zachowano kopii: %1</translation>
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
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>Dane EXIF są zbyt krótkie, by zmieścić swój nagłówek</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>Dane EXIF nie zaczynają się od nagłówka TIFF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>Katalog EXIF %1 prowadzi z powrotem do już odczytanego</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>Katalog EXIF %1 leży poza danymi EXIF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>Katalog EXIF %1 ma %2 wpisów, więcej niż ma zdjęcie</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>Dane EXIF zawierają więcej pól niż zdjęcie</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>Katalog EXIF %1 zawiera wpisy nieznanego typu</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>Wartość w katalogu EXIF %1 leży poza danymi EXIF</translation>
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
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>to potok nazwany, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>to dowiązanie, które prowadzi donikąd</translation>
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
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>i jeszcze %n (zobacz szczegóły)</numerusform>
            <numerusform>i jeszcze %n (zobacz szczegóły)</numerusform>
            <numerusform>i jeszcze %n (zobacz szczegóły)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Przeciągnij i upuść tutaj pliki. Kliknij dwukrotnie element, aby usunąć go z listy. Przesuń linię | w prawo, poza okno, aby zobaczyć pełne nazwy.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>Dodaj pliki JPG/PNG</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Usuń metadane</translation>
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
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>Profil kolorów jest profilem łącza urządzeń (device link), abstrakcyjnym lub kolorów nazwanych, którego zdjęcie nie może użyć</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>Profil kolorów nie jest żadnego znanego rodzaju</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>Profil kolorów nie ma żadnej znanej przestrzeni barw</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>Profil kolorów nie ma żadnej znanej przestrzeni połączenia profili</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>Profil kolorów nie zawiera kolorów, których Little CMS mógłby użyć</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>Profil kolorów nie pozostaje taki sam po ponownym zapisaniu</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS nie może zapisać profilu kolorów na nowo</translation>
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
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Segment %1 pliku JPEG od bajtu %2 podaje niemożliwą długość: %3 bajt</numerusform>
            <numerusform>Segment %1 pliku JPEG od bajtu %2 podaje niemożliwą długość: %3 bajty</numerusform>
            <numerusform>Segment %1 pliku JPEG od bajtu %2 podaje niemożliwą długość: %3 bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Blok %1 pliku PNG od bajtu %2 podaje niemożliwą długość: %3 bajt</numerusform>
            <numerusform>Blok %1 pliku PNG od bajtu %2 podaje niemożliwą długość: %3 bajty</numerusform>
            <numerusform>Blok %1 pliku PNG od bajtu %2 podaje niemożliwą długość: %3 bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Blok %1 pliku PNG od bajtu %2 deklaruje %3 bajt, więcej niż pozostało w pliku (%4)</numerusform>
            <numerusform>Blok %1 pliku PNG od bajtu %2 deklaruje %3 bajty, więcej niż pozostało w pliku (%4)</numerusform>
            <numerusform>Blok %1 pliku PNG od bajtu %2 deklaruje %3 bajtów, więcej niż pozostało w pliku (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Segment %1 pliku JPEG od bajtu %2 deklaruje %3 bajt, więcej niż pozostało w pliku (%4)</numerusform>
            <numerusform>Segment %1 pliku JPEG od bajtu %2 deklaruje %3 bajty, więcej niż pozostało w pliku (%4)</numerusform>
            <numerusform>Segment %1 pliku JPEG od bajtu %2 deklaruje %3 bajtów, więcej niż pozostało w pliku (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>Plik GIF nie zawiera obrazu</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>Plik nie zaczyna się tak jak plik GIF</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>Plik GIF kończy się wewnątrz deskryptora ekranu logicznego</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>Plik GIF kończy się wewnątrz globalnej tablicy kolorów</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>Plik GIF kończy się w bajcie %1 bez znacznika końca</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>Plik GIF zawiera więcej niż %1 bloków</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>Nieoczekiwane dane w bajcie %1 pliku GIF, tam gdzie powinien zaczynać się blok</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>Plik GIF kończy się wewnątrz bloku od bajtu %1</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>Plik nie zaczyna się tak jak plik HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>Plik HEIF zawiera boksy meta w liczbie %1 zamiast jednego</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>Plik HEIF kończy się wewnątrz nagłówka boksu od bajtu %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>Boks %1 pliku HEIF od bajtu %2 deklaruje rozmiar %3, a pozostało bajtów: %4</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>Plik HEIF zawiera więcej niż %1 boksów</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>Boksy pliku HEIF są zagnieżdżone na więcej niż %1 poziomów</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>Plik nie jest obrazem HEIF ani AVIF (marka %1)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>Boks meta pliku HEIF zawiera więcej niż jeden boks %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>Główny element %1 pliku HEIF nie jest opisany</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>Plik HEIF opisuje element %1 dwukrotnie</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>Położenia elementów pliku HEIF mają szerokość w bajtach: %1</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>Plik HEIF podaje położenie elementu %1 dwukrotnie lub bez jego opisu</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>Element %1 pliku HEIF leży gdzie indziej (odwołanie %2, metoda %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>Element %1 pliku HEIF ma bajty poza plikiem (bajtów: %2, od %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>Element %1 pliku HEIF ma bajty poza swoim polem idat (bajtów: %2, od %3)</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>Plik HEIF wiąże element %1 z właściwością %2, ale jednego z nich brak</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>Boks %1 pliku HEIF od bajtu %2 jest za krótki na swoją zawartość</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>Boks %1 pliku HEIF od bajtu %2 ma nieznaną wersję (%3)</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>Plik HEIF zawiera więcej niż %1 wpisów elementów</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>Plik nie zaczyna się tak jak plik TIFF</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>Plik jest plikiem BigTIFF, który nie jest obsługiwany</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>Przesunięcie katalogu %1 w pliku TIFF wskazuje na wnętrze jego nagłówka</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>Katalog pliku TIFF od bajtu %1 zostaje osiągnięty po raz drugi (pętla)</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>Plik TIFF zawiera więcej niż %1 katalogów</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>Katalog pliku TIFF od bajtu %1 wykracza poza koniec pliku</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>Plik TIFF zawiera więcej niż %1 wpisów katalogów</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>Znacznik %1 pliku TIFF od bajtu %2 deklaruje wartości typu %4 w liczbie %3, więcej niż może pomieścić plik TIFF</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>Wartość znacznika %1 pliku TIFF od bajtu %2 leży poza plikiem (bajtów: %3, od bajtu %4)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>Znacznik %1 pliku TIFF od bajtu %2 powinien zawierać przesunięcia katalogów</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>Katalog pliku TIFF od bajtu %1 ma znacznik %2 bez znacznika %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>Katalog pliku TIFF od bajtu %1 podaje przesunięcia danych obrazu w liczbie %2 i długości w liczbie %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>Katalog pliku TIFF od bajtu %1 wskazuje dane obrazu poza plikiem (bajtów: %2, od bajtu %3)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>Znacznik %1 pliku TIFF od bajtu %2 powinien zawierać przesunięcia lub długości</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>Znacznik %1 pliku TIFF od bajtu %2 wskazuje więcej niż %3 pasów lub kafelków</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>Plik nie zaczyna się tak jak plik WebP</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>Nagłówek RIFF pliku WebP podaje niemożliwy rozmiar: %1</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>Nagłówek RIFF pliku WebP deklaruje rozmiar %1, większy niż ma plik (%2)</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>Plik WebP kończy się wewnątrz nagłówka bloku od bajtu %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>Nieoczekiwane dane w bajcie %1 pliku WebP, tam gdzie powinien zaczynać się blok</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>Blok %1 pliku WebP od bajtu %2 deklaruje długość %3, większą niż pozostało w pliku (%4)</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>Blok %1 pliku WebP od bajtu %2 ma nieparzystą długość i nie ma po nim bajtu wypełnienia</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>Plik WebP zawiera więcej niż %1 bloków</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>Plik WebP nie zaczyna się ani od obrazu, ani od rozszerzonego nagłówka (VP8X)</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>Rozszerzony nagłówek (VP8X) w bajcie %1 pliku WebP, po pierwszym bloku</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>Rozszerzony nagłówek (VP8X) pliku WebP ma nieprawidłową długość</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>Plik WebP nie zawiera danych obrazu</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>Plik nie jest obrazem JPEG, PNG, WebP, GIF, TIFF ani HEIF</translation>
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
        <translation>Pliki JPG/PNG</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>Pliki do oczyszczenia, jedna pełna ścieżka w wierszu. Delete lub dwukrotne kliknięcie usuwa zaznaczony wiersz z listy; przeciągnij wiersz albo naciśnij Ctrl+Strzałka w górę lub Ctrl+Strzałka w dół, aby go przesunąć.</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>Dodaj wszystkie pliki o wybranym rozszerzeniu z folderu i wszystkich jego podfolderów.</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>Usuń wszystkie pliki z listy.</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>Dodaj przykładowe obrazy dołączone do programu.</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>Zapisz obok każdego pliku z listy oczyszczoną kopię o nazwie złożonej z removed_ i nazwy pliku.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>Pokazuje, który plik jest oczyszczany i jak daleko zaszło przetwarzanie.</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>Wybierz pliki JPEG, PNG, WebP, GIF, TIFF, HEIC lub AVIF do dodania do listy.</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano żadnych plików.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Gotowe.

Nie udało się utworzyć oczyszczonej kopii dla %1 z %n pliku. Szczegóły podają przyczynę.</numerusform>
            <numerusform>Gotowe.

Nie udało się utworzyć oczyszczonej kopii dla %1 z %n plików. Szczegóły podają przyczynę.</numerusform>
            <numerusform>Gotowe.

Nie udało się utworzyć oczyszczonej kopii dla %1 z %n plików. Szczegóły podają przyczynę.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n plik nie został przetworzony.</numerusform>
            <numerusform>%n pliki nie zostały przetworzone.</numerusform>
            <numerusform>%n plików nie zostało przetworzonych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Nie udało się utworzyć oczyszczonej kopii dla %1 z %n pliku. Szczegóły podają przyczynę.</numerusform>
            <numerusform>Nie udało się utworzyć oczyszczonej kopii dla %1 z %n plików. Szczegóły podają przyczynę.</numerusform>
            <numerusform>Nie udało się utworzyć oczyszczonej kopii dla %1 z %n plików. Szczegóły podają przyczynę.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n plik zawierał dane, których nie udało się usunąć, więc nie otrzymał kopii:</numerusform>
            <numerusform>%n pliki zawierały dane, których nie udało się usunąć, więc nie otrzymały kopii:</numerusform>
            <numerusform>%n plików zawierało dane, których nie udało się usunąć, więc nie otrzymało kopii:</numerusform>
        </translation>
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
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Sprawdzenie: kopię odczytano ponownie i nadal zawiera dane, których ExifTool nie potrafi usunąć.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Nie zapisano oczyszczonej kopii.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>Sprawdzenie: każdy bajt kopii poza zakodowanymi danymi obrazu Kelvane zapisał z wartości, które sprawdził, a kopię odczytano ponownie: zawiera tylko to, co decyduje o wyglądzie obrazu.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>Sprawdzenie: każdy bajt kopii poza zakodowanymi danymi obrazu Kelvane zapisał z wartości, które sprawdził, ale nie udało się ponownie odczytać kopii.</translation>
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
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n miał pozycję GPS</numerusform>
            <numerusform>%n miały pozycję GPS</numerusform>
            <numerusform>%n miało pozycję GPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n podawał nazwę aparatu</numerusform>
            <numerusform>%n podawały nazwę aparatu</numerusform>
            <numerusform>%n podawało nazwę aparatu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n podawał numer seryjny</numerusform>
            <numerusform>%n podawały numer seryjny</numerusform>
            <numerusform>%n podawało numer seryjny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n wymieniał osoby lub prawa autorskie</numerusform>
            <numerusform>%n wymieniały osoby lub prawa autorskie</numerusform>
            <numerusform>%n wymieniało osoby lub prawa autorskie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n zawierał miniatury lub podglądy</numerusform>
            <numerusform>%n zawierały miniatury lub podglądy</numerusform>
            <numerusform>%n zawierało miniatury lub podglądy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n plik oczyszczony</numerusform>
            <numerusform>%n pliki oczyszczone</numerusform>
            <numerusform>%n plików oczyszczonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n plik zawierał dane, których nie udało się usunąć (pozostałości, bez kopii)</numerusform>
            <numerusform>%n pliki zawierały dane, których nie udało się usunąć (pozostałości, bez kopii)</numerusform>
            <numerusform>%n plików zawierało dane, których nie udało się usunąć (pozostałości, bez kopii)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n plik oczyszczony, niesprawdzony</numerusform>
            <numerusform>%n pliki oczyszczone, niesprawdzone</numerusform>
            <numerusform>%n plików oczyszczonych, niesprawdzonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n plik z błędem</numerusform>
            <numerusform>%n pliki z błędem</numerusform>
            <numerusform>%n plików z błędem</numerusform>
        </translation>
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
        <source>Camera details</source>
        <translation>Dane aparatu</translation>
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
        <source>serial %1</source>
        <translation>numer seryjny %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, numer seryjny %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>Pozycja GPS: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Aparat: %1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Miniatury i podglądy: %n</numerusform>
            <numerusform>Miniatury i podglądy: %n</numerusform>
            <numerusform>Miniatury i podglądy: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Opisy i komentarze: %n</numerusform>
            <numerusform>Opisy i komentarze: %n</numerusform>
            <numerusform>Opisy i komentarze: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n inne pole</numerusform>
            <numerusform>%n inne pola</numerusform>
            <numerusform>%n innych pól</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>bajty za końcem obrazu (%1 bajt)</numerusform>
            <numerusform>bajty za końcem obrazu (%1 bajty)</numerusform>
            <numerusform>bajty za końcem obrazu (%1 bajtów)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>kolejny obraz za końcem obrazu (%1 bajt)</numerusform>
            <numerusform>kolejny obraz za końcem obrazu (%1 bajty)</numerusform>
            <numerusform>kolejny obraz za końcem obrazu (%1 bajtów)</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>fragmenty WebP, których kopia nie zachowuje (%1)</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>rozszerzenia GIF, których kopia nie zachowuje (%1)</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>znaczniki TIFF, których kopia nie zachowuje (%1)</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>elementy HEIF, których kopia nie zachowuje (%1)</translation>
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
        <translation>ExifTool nie jest zainstalowany, więc nie można usunąć metadanych. Zainstaluj pakiet libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) i ponownie kliknij „Usuń metadane”.</translation>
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
