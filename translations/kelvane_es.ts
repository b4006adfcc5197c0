<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Procesando: %1</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>No files added.</source>
        <translation>No se ha añadido ningún archivo.</translation>
    </message>
    <message>
        <source>%1 of %2 files got no clean copy.</source>
        <translation>%1 de %2 archivos no recibieron una copia limpia.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>Limpiar los archivos y carpetas indicados sin abrir ninguna ventana: escribir una copia limpia «removed_&lt;nombre&gt;» junto a cada archivo e imprimir una línea por archivo.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg and .png in any case.</source>
        <translation>Con --clean, tomar de las carpetas los archivos cuyo nombre termine en .PATRÓN, como hace «Añadir JPG/PNG de una carpeta» (* para todos los archivos). Sin esta opción: .jpg, .jpeg y .png, en mayúsculas o minúsculas.</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>PATRÓN</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>Mostrar la ventana clara u oscura en lugar de seguir al escritorio.</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG and PNG photos, writing a clean copy beside each one.</source>
        <translation>Elimina los metadatos ocultos (cámara, posición GPS, autor, comentarios) de fotos JPEG y PNG y escribe una copia limpia junto a cada una.</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>Archivos y carpetas que listar o limpiar.</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[RUTA...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext solo se usa con --clean.</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext necesita un patrón, por ejemplo --ext jpg o --ext &quot;*&quot;.</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean necesita al menos un archivo o una carpeta.</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme solo se usa con la ventana.</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme admite &quot;light&quot; o &quot;dark&quot;, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>Pruebe &quot;kelvane --help&quot; para más información.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>rutas</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1 (respuesta No: no hay nadie a quien preguntar)</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1 (cancelado: no hay nadie a quien preguntar)</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>No se puede leer el archivo de puntero %1: %2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>Imagen no válida: %1 no es un archivo de cursor de Windows</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>en %1 en la línea %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a %1</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Añadir archivo(s): mantenga pulsado Ctrl para seleccionar varios</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fuera de rango</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Introduzca la extensión de los archivos que desea cargar:

(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arrastre y suelte archivos aquí. Haga doble clic en un elemento para quitarlo. Desplace la línea | a la derecha, fuera de la ventana, para ver los nombres completos.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>Añadir archivos JPG/PNG</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Empezar a eliminar</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>Añadir JPG/PNG de una carpeta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Cargar archivos de ejemplo</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>Archivos JPG/PNG</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>No se pudo abrir la carpeta: %1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Desea abrir la carpeta donde se guardan estos archivos de ejemplo (para verlos antes de trabajar con ellos)?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>No se puede guardar el ajuste «%1» en %2</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>No se puede leer el archivo de apariencia %1: %2</translation>
    </message>
</context>
</TS>
