<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>имя не является корректной строкой UTF-8</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>не найдено ни одного файла для очистки</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>не удаётся перехватить SIGINT и SIGTERM; они сразу завершат программу</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>остановлено; не обработано %1 из %n файла.</numerusform>
            <numerusform>остановлено; не обработано %1 из %n файлов.</numerusform>
            <numerusform>остановлено; не обработано %1 из %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>не удалось создать очищенную копию для %1 из %n файла.</numerusform>
            <numerusform>не удалось создать очищенную копию для %1 из %n файлов.</numerusform>
            <numerusform>не удалось создать очищенную копию для %1 из %n файлов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>«%1» уже существует</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool не записал обычный файл</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>Не удаётся задать права доступа очищенной копии: %1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>Это папка, а не файл изображения</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>Это не обычный файл (канал, сокет или устройство), поэтому он не был открыт</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>Папка %1 доступна вам только для чтения, поэтому очищенную копию нельзя записать рядом с изображением. Скопируйте изображение в одну из своих папок и очистите его там.</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool неожиданно остановился</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>Не удалось запустить ExifTool</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool завершился с кодом выхода %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool не записал копию</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>Не удаётся назвать копию «%1»: %2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>Другая программа изменила копию до того, как та получила своё имя, поэтому копия удалена</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>PNG содержит критический блок «%1», который очищенная копия не может сохранить, а без него изображение не отобразить</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>Копия содержит по смещению %1 байты, которые программа не может объяснить</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>JPEG сохранён в иерархическом режиме, который не показывает ни одна распространённая программа</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>Заголовок кадра JPEG по смещению %1 имеет неверный формат</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>Второй заголовок кадра по смещению %1 в JPEG</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>Заголовок скана JPEG по смещению %1 имеет неверный формат</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>Не удаётся прочитать данные изображения PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>Данные изображения PNG содержат больше, чем нужно изображению, и не могут быть записаны заново</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>Данные изображения PNG заканчиваются раньше, чем само изображение</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>Данные изображения PNG повреждены</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>Блок заголовка PNG имеет неверный формат</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>Изображение PNG слишком велико</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>Палитра PNG отсутствует или имеет неверный формат</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>Программа не умеет составлять копию файла такого вида</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>Обработка: </translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>Ожидание ответа папки с файлом %1</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool недоступен</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>Очистить указанные файлы и папки без открытия окна: записать рядом с каждым файлом очищенную копию «removed_&lt;имя&gt;» и вывести по строке на файл.</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>ШАБЛОН</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>Показывать окно светлым или тёмным, а не как на рабочем столе.</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>Файлы и папки для списка или очистки.</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[ПУТЬ...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext используется только вместе с --clean.</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext требует шаблон, например --ext jpg или --ext &quot;*&quot;.</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean требует хотя бы один файл или папку.</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme используется только с окном.</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme принимает &quot;light&quot; или &quot;dark&quot;, а не &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>Подробнее: &quot;kelvane --help&quot;.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>пути</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>С --clean по окончании очистки показать уведомление на рабочем столе с кнопкой, открывающей папку с копиями.</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify используется только вместе с --clean.</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>С --clean выводить по одному объекту JSON на файл (путь, копия, вердикт, причина, что содержала фотография), а в конце — объект со сводкой.</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>С --clean завершать каждую запись в стандартном выводе символом NUL вместо перевода строки и выводить имена без кавычек; --files-from тогда читает пути, разделённые NUL.</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>С --clean также очистить пути, перечисленные в файле ФАЙЛ, по одному на строку (&quot;-&quot; — стандартный ввод).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 используется только вместе с --clean.</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from требует файл или &quot;-&quot; для стандартного ввода.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>С --clean брать из папок файлы, имена которых оканчиваются на .ШАБЛОН, как это делает «Добавить все JPG/PNG из папки» (* — все файлы). Без этого параметра: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif и .avif в любом регистре.</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>Удаляет скрытые метаданные (камера, GPS-координаты, автор, комментарии) из фотографий JPEG, PNG, WebP, GIF, TIFF, HEIC и AVIF, записывая рядом с каждой очищенную копию.</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1 (ответ «Нет»: спросить некого)</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1 (отменено: спросить некого)</translation>
    </message>
</context>
<context>
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>Расширение управления графикой в GIF на байте %1 имеет неверную длину</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>В HEIF не указано основное изображение</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>Изображение HEIF состоит из элемента, который эта программа не умеет копировать</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>Изображению HEIF нужен элемент, который в нём не описан</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>HEIF связывает элемент со свойством, которого в нём нет</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>Изображению HEIF нужно свойство, которое эта программа не умеет копировать</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>В HEIF слишком много элементов</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>Бренд HEIF не относится к изображениям</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>HEIF слишком велик для копии этой программы</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>Тег на странице %1 TIFF имеет тип, которого у него быть не может</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>Страница %1 TIFF — JPEG старого образца, который эта программа не умеет копировать</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>Таблицы JPEG страницы %1 TIFF содержат не только таблицы</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>На странице %1 TIFF нет данных изображения</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>Полоса или плитка JPEG страницы %1 TIFF содержит больше, чем своё изображение</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>TIFF превышает 4 ГБ на странице %1</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>Расширенный заголовок (VP8X) WebP имеет неверную длину</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>Заголовок анимации (ANIM) WebP не единственный или неверной длины</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>Кадр (ANMF) WebP короче своего заголовка</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>Кадр (ANMF) WebP содержит блок, выходящий за его конец</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>Кадр (ANMF) WebP не содержит ровно одного изображения</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>В анимации WebP нет заголовка (VP8X, ANIM) или кадров (ANMF)</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>WebP не содержит ровно одного изображения</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>Изображение WebP не начинается с заголовка, который программа может прочитать</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>Холст WebP слишком велик для его расширенного заголовка</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>WebP слишком велик для своего заголовка RIFF</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>GPS-координаты</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>текст PNG</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>данные производителя</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>не удалось удалить, поэтому копия не сохранена: %1</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>Не удаётся прочитать файл указателя %1: %2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>Недопустимое изображение: %1 не является файлом курсора Windows</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>в %1, строка %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Отправьте снимок экрана с этим сообщением по электронной почте на %1</translation>
    </message>
</context>
<context>
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>Данные EXIF слишком коротки, чтобы вместить свой заголовок</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>Данные EXIF не начинаются с заголовка TIFF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>Каталог EXIF %1 ведёт обратно к уже прочитанному</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>Каталог EXIF %1 находится за пределами данных EXIF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>В каталоге EXIF %1 %2 записей — больше, чем бывает у фотографии</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>Данные EXIF содержат больше полей, чем бывает у фотографии</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>Каталог EXIF %1 содержит записи неизвестного типа</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>Значение в каталоге EXIF %1 находится за пределами данных EXIF</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Добавить файлы — удерживайте Ctrl, чтобы выбрать несколько</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>имя слишком длинное</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>имя не является корректной строкой UTF-8</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>имя папки содержит управляющий символ или &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>путь слишком длинный</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>имя или путь к нему слишком длинные</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>это ссылка, которая никуда не ведёт</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Введите расширение файлов для загрузки:

(* — все файлы, txt — все файлы txt, doc — все файлы doc и т. д.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>Эти пути не удалось прочитать, поэтому фотографий из них нет в списке:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>и ещё %n (см. подробности)</numerusform>
            <numerusform>и ещё %n (см. подробности)</numerusform>
            <numerusform>и ещё %n (см. подробности)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Перетащите файлы сюда. Дважды щёлкните элемент, чтобы убрать его из списка. Сдвиньте линию | вправо за пределы окна, чтобы увидеть полные имена.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>Добавить файлы JPG/PNG</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Удалить метаданные</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>Добавить все JPG/PNG из папки</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Загрузить файлы-примеры</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>Файлы JPG/PNG</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>Очищенная копия слишком велика для проверки</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Не удаётся прочитать очищенную копию: %1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>Не удаётся записать очищенную копию: %1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>Копия была заменена во время проверки</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>Не удаётся заменить копию: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>«%1» — не копия, созданная этой программой</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Не удаётся открыть очищенную копию: %1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>Очищенная копия не является обычным файлом</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS не может прочитать цветовой профиль</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>Цветовой профиль — это профиль связи устройств (device link), абстрактный профиль или профиль именованных цветов, который фотография использовать не может</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>Цветовой профиль неизвестного вида</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>Цветовое пространство цветового профиля неизвестно</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>Пространство связи профилей у цветового профиля неизвестно</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>Цветовой профиль не содержит цветов, которые может использовать Little CMS</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>Цветовой профиль не остаётся прежним при повторной записи</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS не может заново записать цветовой профиль</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>Цветовой профиль обрезан</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>У цветового профиля нет сигнатуры</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>Таблица тегов цветового профиля выходит за его конец</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>Тег цветового профиля находится за пределами профиля</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>Файл пуст</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>JPEG обрывается внутри данных изображения, начинающихся по смещению %1, до маркера конца</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>Файл начинается не так, как JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>JPEG заканчивается по смещению %1 без маркера конца</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>Неожиданные данные по смещению %1 в JPEG, где должен начинаться сегмент</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>JPEG заканчивается серией байтов заполнения по смещению %1</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>Второе начало изображения по смещению %1 в JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>JPEG обрывается внутри сегмента %1 по смещению %2</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>Данные изображения JPEG по смещению %1 идут раньше заголовка кадра</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>JPEG не содержит данных изображения</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>Файл начинается не так, как PNG</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>PNG заканчивается по смещению %1 без завершающего блока (IEND)</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>PNG обрывается внутри заголовка блока по смещению %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>Неожиданные данные по смещению %1 в PNG, где должен начинаться блок</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>Блок %1 в PNG по смещению %2 повреждён (не совпадает CRC)</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>PNG не начинается с блока заголовка</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>Второй блок заголовка по смещению %1 в PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>Блок заголовка PNG имеет неверную длину</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>PNG не содержит данных изображения</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Сегмент %1 в JPEG по смещению %2 указывает невозможную длину: %3 байт</numerusform>
            <numerusform>Сегмент %1 в JPEG по смещению %2 указывает невозможную длину: %3 байта</numerusform>
            <numerusform>Сегмент %1 в JPEG по смещению %2 указывает невозможную длину: %3 байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Блок %1 в PNG по смещению %2 указывает невозможную длину: %3 байт</numerusform>
            <numerusform>Блок %1 в PNG по смещению %2 указывает невозможную длину: %3 байта</numerusform>
            <numerusform>Блок %1 в PNG по смещению %2 указывает невозможную длину: %3 байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Блок %1 в PNG по смещению %2 заявляет %3 байт — больше, чем осталось в файле (%4)</numerusform>
            <numerusform>Блок %1 в PNG по смещению %2 заявляет %3 байта — больше, чем осталось в файле (%4)</numerusform>
            <numerusform>Блок %1 в PNG по смещению %2 заявляет %3 байт — больше, чем осталось в файле (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Сегмент %1 в JPEG по смещению %2 заявляет %3 байт — больше, чем осталось в файле (%4)</numerusform>
            <numerusform>Сегмент %1 в JPEG по смещению %2 заявляет %3 байта — больше, чем осталось в файле (%4)</numerusform>
            <numerusform>Сегмент %1 в JPEG по смещению %2 заявляет %3 байт — больше, чем осталось в файле (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>GIF не содержит изображения</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>Файл начинается не так, как GIF</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>GIF обрывается внутри дескриптора логического экрана</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>GIF обрывается внутри глобальной таблицы цветов</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>GIF заканчивается по смещению %1 без маркера конца</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>GIF содержит более %1 блоков</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>Неожиданные данные по смещению %1 в GIF, где должен начинаться блок</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>GIF обрывается внутри блока по смещению %1</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>Файл начинается не так, как файл HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>Файл HEIF содержит боксы meta в количестве %1, а не один</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>Файл HEIF обрывается внутри заголовка бокса по смещению %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>Бокс %1 в HEIF по смещению %2 заявляет размер %3, а осталось %4</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>Файл HEIF содержит более %1 боксов</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>Вложенность боксов в HEIF превышает %1 уровней</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>Файл не является изображением HEIF или AVIF (бренд %1)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>Бокс meta в HEIF содержит более одного бокса %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>Основной элемент %1 в HEIF не описан</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>HEIF описывает элемент %1 дважды</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>Ширина полей расположения элементов в HEIF в байтах: %1</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>HEIF указывает расположение элемента %1 дважды или без его описания</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>Элемент %1 в HEIF находится в другом месте (ссылка %2, метод %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>Элемент %1 в HEIF содержит байты за пределами файла (байтов: %2, смещение %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>Элемент %1 в HEIF содержит байты за пределами своего блока idat (байтов: %2, смещение %3)</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>HEIF связывает элемент %1 со свойством %2, но одного из них нет</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>Бокс %1 в HEIF по смещению %2 слишком короток для своего содержимого</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>Бокс %1 в HEIF по смещению %2 имеет неизвестную версию (%3)</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>Файл HEIF содержит более %1 записей об элементах</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>Файл начинается не так, как TIFF</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>Файл является BigTIFF, а этот формат не поддерживается</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>Смещение каталога %1 в TIFF указывает внутрь его заголовка</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>Каталог TIFF по смещению %1 достигается повторно (цикл)</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>TIFF содержит более %1 каталогов</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>Каталог TIFF по смещению %1 выходит за конец файла</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>TIFF содержит более %1 записей в каталогах</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>Тег %1 в TIFF по смещению %2 заявляет значения типа %4 в количестве %3 — больше, чем может вместить TIFF</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>Значение тега %1 в TIFF по смещению %2 находится за пределами файла (байтов: %3, смещение %4)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>Тег %1 в TIFF по смещению %2 должен содержать смещения каталогов</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>В каталоге TIFF по смещению %1 есть тег %2 без тега %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>Каталог TIFF по смещению %1 указывает смещений данных изображения: %2, а длин: %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>Каталог TIFF по смещению %1 указывает данные изображения за пределами файла (байтов: %2, смещение %3)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>Тег %1 в TIFF по смещению %2 должен содержать смещения или длины</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>Тег %1 в TIFF по смещению %2 указывает более %3 полос или тайлов</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>Файл начинается не так, как WebP</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>Заголовок RIFF в WebP указывает невозможный размер: %1</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>Заголовок RIFF в WebP заявляет размер %1 — больше, чем есть в файле (%2)</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>WebP обрывается внутри заголовка блока по смещению %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>Неожиданные данные по смещению %1 в WebP, где должен начинаться блок</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>Блок %1 в WebP по смещению %2 заявляет длину %3 — больше, чем осталось в файле (%4)</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>Блок %1 в WebP по смещению %2 имеет нечётную длину, и за ним нет байта заполнения</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>WebP содержит более %1 блоков</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>WebP не начинается ни с изображения, ни с расширенного заголовка (VP8X)</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>Расширенный заголовок (VP8X) по смещению %1 в WebP — после первого блока</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>Расширенный заголовок (VP8X) в WebP имеет неверную длину</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>WebP не содержит данных изображения</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>Файл не является изображением JPEG, PNG, WebP, GIF, TIFF или HEIF</translation>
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
        <translation>Файлы JPG/PNG</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>Файлы для очистки, по одному полному пути в строке. Delete или двойной щелчок убирает выбранную строку из списка; чтобы переместить строку, перетащите её или нажмите Ctrl+Вверх или Ctrl+Вниз.</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>Добавить все файлы с выбранным расширением из папки и всех вложенных папок.</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>Убрать все файлы из списка.</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>Добавить изображения-примеры, поставляемые с программой.</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>Записать рядом с каждым файлом из списка очищенную копию с именем из removed_ и имени файла.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>Показывает, какой файл очищается и насколько продвинулась обработка.</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>Выбрать файлы JPEG, PNG, WebP, GIF, TIFF, HEIC или AVIF для добавления в список.</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Готово.

Не удалось создать очищенную копию для %1 из %n файла. Причины — в подробностях.</numerusform>
            <numerusform>Готово.

Не удалось создать очищенную копию для %1 из %n файлов. Причины — в подробностях.</numerusform>
            <numerusform>Готово.

Не удалось создать очищенную копию для %1 из %n файлов. Причины — в подробностях.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>Не обработан %n файл.</numerusform>
            <numerusform>Не обработано %n файла.</numerusform>
            <numerusform>Не обработано %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Не удалось создать очищенную копию для %1 из %n файла. Причины — в подробностях.</numerusform>
            <numerusform>Не удалось создать очищенную копию для %1 из %n файлов. Причины — в подробностях.</numerusform>
            <numerusform>Не удалось создать очищенную копию для %1 из %n файлов. Причины — в подробностях.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n файл содержал данные, которые не удалось удалить, поэтому копия для него не создана:</numerusform>
            <numerusform>%n файла содержали данные, которые не удалось удалить, поэтому копии для них не созданы:</numerusform>
            <numerusform>%n файлов содержали данные, которые не удалось удалить, поэтому копии для них не созданы:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>Что содержал файл %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>Копия: %1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>Копия: нет</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Проверка: копия прочитана заново и всё ещё содержит данные, которые ExifTool не может удалить.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Очищенная копия не записана.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>Проверка: каждый байт копии вне закодированных данных изображения записан Kelvane из проверенных им значений, и копия прочитана заново: она содержит только то, что определяет вид изображения.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>Проверка: каждый байт копии вне закодированных данных изображения записан Kelvane из проверенных им значений, но копию не удалось прочитать заново.</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>Что содержал…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>Показать копию</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>очищен</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>не проверен</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>остатки</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>Нет фотографий для очистки</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>Метаданные удалены</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>Некоторые фотографии не удалось очистить</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>Очищен %n файл.</numerusform>
            <numerusform>Очищено %n файла.</numerusform>
            <numerusform>Очищено %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>Не удалось очистить %n файл.</numerusform>
            <numerusform>Не удалось очистить %n файла.</numerusform>
            <numerusform>Не удалось очистить %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n содержал GPS-координаты</numerusform>
            <numerusform>%n содержали GPS-координаты</numerusform>
            <numerusform>%n содержали GPS-координаты</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n указывал камеру</numerusform>
            <numerusform>%n указывали камеру</numerusform>
            <numerusform>%n указывали камеру</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n указывал серийный номер</numerusform>
            <numerusform>%n указывали серийный номер</numerusform>
            <numerusform>%n указывали серийный номер</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n упоминал людей или авторские права</numerusform>
            <numerusform>%n упоминали людей или авторские права</numerusform>
            <numerusform>%n упоминали людей или авторские права</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n содержал миниатюры или эскизы</numerusform>
            <numerusform>%n содержали миниатюры или эскизы</numerusform>
            <numerusform>%n содержали миниатюры или эскизы</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>Очищен %n файл</numerusform>
            <numerusform>Очищено %n файла</numerusform>
            <numerusform>Очищено %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n файл содержал данные, которые не удалось удалить (остатки, без копии)</numerusform>
            <numerusform>%n файла содержали данные, которые не удалось удалить (остатки, без копии)</numerusform>
            <numerusform>%n файлов содержали данные, которые не удалось удалить (остатки, без копии)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>Очищен, но не проверен %n файл</numerusform>
            <numerusform>Очищено, но не проверено %n файла</numerusform>
            <numerusform>Очищено, но не проверено %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>Ошибка в %n файле</numerusform>
            <numerusform>Ошибка в %n файлах</numerusform>
            <numerusform>Ошибка в %n файлах</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Не удалось открыть папку: %1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку, в которой хранятся эти файлы-примеры (чтобы просмотреть их перед работой)?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>Не удаётся сохранить параметр «%1» в %2</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>Не удаётся прочитать файл оформления %1: %2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>Данные GPS</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Данные камеры</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>Люди и авторское право</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>серийный номер %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, серийный номер %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>GPS-координаты: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Камера: %1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Миниатюры и эскизы: %n</numerusform>
            <numerusform>Миниатюры и эскизы: %n</numerusform>
            <numerusform>Миниатюры и эскизы: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Описания и комментарии: %n</numerusform>
            <numerusform>Описания и комментарии: %n</numerusform>
            <numerusform>Описания и комментарии: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n другое поле</numerusform>
            <numerusform>%n других поля</numerusform>
            <numerusform>%n других полей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>цветовой профиль: имена удалены, цвета сохранены</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>цветовой профиль «%1»: имя удалено, цвета сохранены</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>повреждённый цветовой профиль (удалён)</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>учётные данные содержимого (%1)</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>частные или неизвестные блоки PNG (%1)</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>блоки PNG, которые копия не сохраняет (%1)</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>комментарии JPEG</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>сегменты JPEG, которые копия не сохраняет (%1)</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>миниатюра JFIF (%1)</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>байты после конца изображения (%1 байт)</numerusform>
            <numerusform>байты после конца изображения (%1 байта)</numerusform>
            <numerusform>байты после конца изображения (%1 байт)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>ещё одно изображение после конца изображения (%1 байт)</numerusform>
            <numerusform>ещё одно изображение после конца изображения (%1 байта)</numerusform>
            <numerusform>ещё одно изображение после конца изображения (%1 байт)</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>блоки WebP, которые копия не сохраняет (%1)</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>расширения GIF, которые копия не сохраняет (%1)</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>теги TIFF, которые копия не сохраняет (%1)</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>элементы HEIF, которые копия не сохраняет (%1)</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>Не удаётся создать папку инструмента %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>Не удаётся прочитать папку инструмента %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>другие могут записывать в неё или читать её (режим %1, ожидался 700)</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>Папка инструмента %1 небезопасна: %2. Инструмент не запущен.</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>ExifTool не установлен, поэтому метаданные удалить нельзя. Установите пакет libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) и снова нажмите «Удалить метаданные».</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>Не удаётся записать инструмент %1: %2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>Удалено:</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>В нём не было метаданных для удаления.</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>очищен, не проверен</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>Подождите.. </translation>
    </message>
</context>
</TS>
