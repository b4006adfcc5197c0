<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Обработка: %1</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <source>%1 of %2 files got no clean copy.</source>
        <translation>Для %1 из %2 файлов не создана очищенная копия.</translation>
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
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg and .png in any case.</source>
        <translation>С --clean брать из папок файлы, имена которых оканчиваются на .ШАБЛОН, как это делает «Добавить все JPG/PNG из папки» (* — все файлы). Без этого параметра: .jpg, .jpeg и .png в любом регистре.</translation>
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
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG and PNG photos, writing a clean copy beside each one.</source>
        <translation>Удаляет скрытые метаданные (камера, GPS-координаты, автор, комментарии) из фотографий JPEG и PNG, записывая рядом с каждой очищенную копию.</translation>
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
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Перетащите файлы сюда. Дважды щёлкните элемент, чтобы удалить его. Сдвиньте линию | вправо за пределы окна, чтобы увидеть полные имена.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>Добавить файлы JPG/PNG</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Начать удаление</translation>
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
</TS>
