<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>el nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>no se encontró ningún archivo que limpiar</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>no se pueden capturar SIGINT y SIGTERM; terminan el programa de inmediato</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>detenido; %1 de %n archivo sin procesar.</numerusform>
            <numerusform>detenido; %1 de los %n archivos sin procesar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>no se pudo crear una copia limpia para %1 de %n archivo.</numerusform>
            <numerusform>no se pudo crear una copia limpia para %1 de los %n archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>«%1» ya existe</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool no escribió un archivo normal</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>No se pueden establecer los permisos de la copia limpia: %1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>Es una carpeta, no un archivo de imagen</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>No es un archivo normal (una tubería, un socket o un dispositivo), así que no se abrió</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>La carpeta %1 es de solo lectura para usted, así que no se puede escribir una copia limpia junto a la imagen. Copie la imagen en una de sus carpetas y límpiela allí.</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool se detuvo inesperadamente</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>No se pudo iniciar ExifTool</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool no escribió ninguna copia</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>No se puede dar a la copia el nombre «%1»: %2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>Otro programa modificó la copia antes de que recibiera su nombre, así que se eliminó</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>El PNG contiene un chunk crítico «%1» que una copia limpia no puede conservar, y la imagen no se puede mostrar sin él</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>La copia contiene bytes que el programa no puede justificar, en el byte %1</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>El JPEG está guardado en modo jerárquico, que ningún programa habitual muestra</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>El encabezado de trama del JPEG en el byte %1 está mal formado</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>Un segundo encabezado de trama en el byte %1 del JPEG</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>El encabezado de exploración del JPEG en el byte %1 está mal formado</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>No se pueden leer los datos de imagen del PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>Los datos de imagen del PNG contienen más de lo que la imagen necesita y no se pueden reescribir</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>Los datos de imagen del PNG terminan antes que la imagen</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>Los datos de imagen del PNG están dañados</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>El chunk de encabezado del PNG está mal formado</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>La imagen del PNG es demasiado grande</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>La paleta del PNG falta o está mal formada</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>El programa no puede componer una copia de este tipo de archivo</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>Procesando: </translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>Esperando a que responda la carpeta de %1</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool no está disponible</translation>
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
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>Con --clean, mostrar una notificación del escritorio al terminar la limpieza, con un botón que abre la carpeta de las copias.</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify solo se usa con --clean.</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>Con --clean, escribir un objeto JSON por archivo (ruta, copia, veredicto, motivo, lo que contenía la foto) y, al final, un objeto de resumen.</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>Con --clean, terminar cada registro en la salida estándar con NUL en lugar de un salto de línea y escribir los nombres sin comillas; --files-from lee entonces rutas separadas por NUL.</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>Con --clean, limpiar también las rutas indicadas en ARCHIVO, una por línea (&quot;-&quot; para la entrada estándar).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 solo se usa con --clean.</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from necesita un archivo, o &quot;-&quot; para la entrada estándar.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>Con --clean, tomar de las carpetas los archivos cuyo nombre termine en .PATRÓN, como hace «Añadir JPG/PNG de una carpeta» (* para todos los archivos). Sin esta opción: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif y .avif, en mayúsculas o minúsculas.</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>Elimina los metadatos ocultos (cámara, posición GPS, autor, comentarios) de fotos JPEG, PNG, WebP, GIF, TIFF, HEIC y AVIF y escribe una copia limpia junto a cada una.</translation>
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
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>La extensión de control gráfico del GIF en el byte %1 tiene una longitud errónea</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>El HEIF no indica ninguna imagen principal</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>La imagen del HEIF está hecha de un elemento que este programa no puede copiar</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>La imagen del HEIF necesita un elemento que no describe</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>El HEIF vincula un elemento a una propiedad que no tiene</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>La imagen del HEIF necesita una propiedad que este programa no puede copiar</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>El HEIF contiene demasiados elementos</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>La marca del HEIF no es de una imagen</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>El HEIF es demasiado grande para la copia de este programa</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>Una etiqueta de la página %1 del TIFF tiene un tipo que no puede tener</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>La página %1 del TIFF es un JPEG de estilo antiguo, que este programa no puede copiar</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>Las tablas JPEG de la página %1 del TIFF contienen más que tablas</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>La página %1 del TIFF no tiene datos de imagen</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>Una franja o tesela JPEG de la página %1 del TIFF contiene más que su imagen</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>El TIFF supera los 4 GB en la página %1</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>La cabecera extendida (VP8X) del WebP tiene una longitud errónea</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>La cabecera de animación (ANIM) del WebP no es una sola de la longitud correcta</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>Un fotograma (ANMF) del WebP es más corto que su cabecera</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>Un fotograma (ANMF) del WebP contiene un bloque que se sale de su final</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>Un fotograma (ANMF) del WebP no contiene una sola imagen</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>A la animación del WebP le falta su cabecera (VP8X, ANIM) o sus fotogramas (ANMF)</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>El WebP no contiene una sola imagen</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>La imagen del WebP no empieza con una cabecera que el programa sepa leer</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>El lienzo del WebP es demasiado grande para su cabecera extendida</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>El WebP es demasiado grande para su cabecera RIFF</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>posición GPS</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>texto PNG</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>notas del fabricante</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>no se pudo eliminar, así que no se conservó ninguna copia: %1</translation>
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
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>Los datos EXIF son demasiado cortos para contener su cabecera</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>Los datos EXIF no empiezan con una cabecera TIFF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>El directorio EXIF %1 remite a uno ya leído</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>El directorio EXIF %1 está fuera de los datos EXIF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>El directorio EXIF %1 tiene %2 entradas, más de las que tiene una foto</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>Los datos EXIF contienen más campos que una foto</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>El directorio EXIF %1 contiene entradas de tipo desconocido</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>Un valor del directorio EXIF %1 está fuera de los datos EXIF</translation>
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
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>el nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>el nombre de la carpeta contiene un carácter de control o un &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>la ruta es demasiado larga</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>el nombre o su ruta es demasiado largo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>es un enlace que no lleva a ninguna parte</translation>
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
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>No se pudieron leer estas rutas, así que las fotos que contienen no están en la lista:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>y %n más (ver los detalles)</numerusform>
            <numerusform>y %n más (ver los detalles)</numerusform>
        </translation>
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
        <translation>Quitar metadatos</translation>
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
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>La copia limpia es demasiado grande para comprobarla</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>No se puede leer la copia limpia: %1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>No se puede escribir la copia limpia: %1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>La copia fue sustituida mientras se comprobaba</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>No se puede sustituir la copia: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>«%1» no es una copia hecha por este programa</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>No se puede abrir la copia limpia: %1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>La copia limpia no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS no puede leer el perfil de color</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>El perfil de color es un perfil de enlace de dispositivos, abstracto o de colores con nombre, que una foto no puede usar</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>El perfil de color no es de ningún tipo conocido</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>El perfil de color no tiene ningún espacio de color conocido</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>El perfil de color no tiene ningún espacio de conexión conocido</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>El perfil de color no contiene colores que Little CMS pueda usar</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>El perfil de color no queda igual al reescribirlo</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS no puede reescribir el perfil de color</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>El perfil de color está truncado</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>Al perfil de color le falta su firma</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>La tabla de etiquetas del perfil de color sobrepasa el final del perfil</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>Una etiqueta del perfil de color queda fuera del perfil</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>El JPEG termina dentro de los datos de imagen que empiezan en el byte %1, antes de su marcador de fin</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>El archivo no empieza como un JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>El JPEG termina en el byte %1 sin su marcador de fin</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>Datos inesperados en el byte %1 del JPEG, donde debería empezar un segmento</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>El JPEG termina en una serie de bytes de relleno en el byte %1</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>Un segundo inicio de imagen en el byte %1 del JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>El JPEG termina dentro del segmento %1 en el byte %2</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>Los datos de imagen del JPEG en el byte %1 aparecen antes de su encabezado de trama</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>El JPEG no contiene datos de imagen</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>El archivo no empieza como un PNG</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>El PNG termina en el byte %1 sin su chunk final (IEND)</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>El PNG termina dentro del encabezado de chunk en el byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>Datos inesperados en el byte %1 del PNG, donde debería empezar un chunk</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>El chunk %1 del PNG en el byte %2 está dañado (su CRC no coincide)</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>El PNG no empieza con su chunk de encabezado</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>Un segundo chunk de encabezado en el byte %1 del PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>El chunk de encabezado del PNG tiene una longitud incorrecta</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>El PNG no contiene datos de imagen</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>El segmento %1 del JPEG en el byte %2 indica una longitud imposible de %3 byte</numerusform>
            <numerusform>El segmento %1 del JPEG en el byte %2 indica una longitud imposible de %3 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>El chunk %1 del PNG en el byte %2 indica una longitud imposible de %3 byte</numerusform>
            <numerusform>El chunk %1 del PNG en el byte %2 indica una longitud imposible de %3 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>El chunk %1 del PNG en el byte %2 declara %3 byte, más de los que quedan en el archivo (%4)</numerusform>
            <numerusform>El chunk %1 del PNG en el byte %2 declara %3 bytes, más de los que quedan en el archivo (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>El segmento %1 del JPEG en el byte %2 declara %3 byte, más de los que quedan en el archivo (%4)</numerusform>
            <numerusform>El segmento %1 del JPEG en el byte %2 declara %3 bytes, más de los que quedan en el archivo (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>El GIF no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>El archivo no empieza como un GIF</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>El GIF termina dentro de su descriptor de pantalla lógica</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>El GIF termina dentro de su tabla de colores global</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>El GIF termina en el byte %1 sin su marcador de fin</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>El GIF contiene más de %1 bloques</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>Datos inesperados en el byte %1 del GIF, donde debería empezar un bloque</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>El GIF termina dentro del bloque en el byte %1</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>El archivo no empieza como un archivo HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>El archivo HEIF contiene %1 cajas meta, no una</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>El archivo HEIF termina dentro del encabezado de caja en el byte %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>La caja %1 del archivo HEIF en el byte %2 declara %3 bytes y quedan %4</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>El archivo HEIF contiene más de %1 cajas</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>Las cajas del archivo HEIF están anidadas en más de %1 niveles</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>El archivo no es una imagen HEIF ni AVIF (marca %1)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>La caja meta del archivo HEIF contiene más de una caja %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>El elemento principal %1 del archivo HEIF no está descrito</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>El archivo HEIF describe el elemento %1 dos veces</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>Las ubicaciones de elementos del archivo HEIF tienen %1 bytes de ancho</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>El archivo HEIF ubica el elemento %1 dos veces o sin haberlo descrito</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>El elemento %1 del archivo HEIF está en otro lugar (referencia %2, método %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>El elemento %1 del archivo HEIF tiene bytes fuera del archivo (%2 bytes en %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>El elemento %1 del archivo HEIF tiene bytes fuera de su caja idat (%2 bytes en %3)</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>El archivo HEIF asocia el elemento %1 a la propiedad %2, pero uno de los dos no existe</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>La caja %1 del archivo HEIF en el byte %2 es demasiado corta para lo que contiene</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>La caja %1 del archivo HEIF en el byte %2 tiene una versión desconocida (%3)</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>El archivo HEIF contiene más de %1 entradas de elementos</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>El archivo no empieza como un TIFF</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>El archivo es un BigTIFF, que no es compatible</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>Un desplazamiento de directorio de %1 en el TIFF apunta dentro de su cabecera</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>El directorio del TIFF en el byte %1 se alcanza por segunda vez (un bucle)</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>El TIFF contiene más de %1 directorios</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>El directorio del TIFF en el byte %1 sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>El TIFF contiene más de %1 entradas de directorio</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>La etiqueta %1 del TIFF en el byte %2 declara %3 valores de tipo %4, más de los que puede contener un TIFF</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>El valor de la etiqueta %1 del TIFF en el byte %2 está fuera del archivo (%3 bytes en el byte %4)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>La etiqueta %1 del TIFF en el byte %2 debería contener desplazamientos de directorio</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>El directorio del TIFF en el byte %1 tiene la etiqueta %2 sin la etiqueta %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>El directorio del TIFF en el byte %1 indica %2 desplazamientos de datos de imagen y %3 longitudes</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>El directorio del TIFF en el byte %1 señala datos de imagen fuera del archivo (%2 bytes en el byte %3)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>La etiqueta %1 del TIFF en el byte %2 debería contener desplazamientos o longitudes</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>La etiqueta %1 del TIFF en el byte %2 señala más de %3 tiras o mosaicos</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>El archivo no empieza como un WebP</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>El encabezado RIFF del WebP indica un tamaño imposible de %1</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>El encabezado RIFF del WebP declara un tamaño de %1, más del que tiene el archivo (%2)</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>El WebP termina dentro del encabezado de chunk en el byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>Datos inesperados en el byte %1 del WebP, donde debería empezar un chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>El chunk %1 del WebP en el byte %2 declara una longitud de %3, más de lo que queda en el archivo (%4)</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>El chunk %1 del WebP en el byte %2 tiene una longitud impar y ningún byte de relleno detrás</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>El WebP contiene más de %1 chunks</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>El WebP no empieza con su imagen ni con su encabezado extendido (VP8X)</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>Un encabezado extendido (VP8X) en el byte %1 del WebP, después de su primer chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>El encabezado extendido (VP8X) del WebP tiene una longitud incorrecta</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>El WebP no contiene datos de imagen</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>El archivo no es una imagen JPEG, PNG, WebP, GIF, TIFF ni HEIF</translation>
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
        <translation>Archivos JPG/PNG</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>Los archivos que se van a limpiar, una ruta completa por fila. Supr o un doble clic quita la fila seleccionada de la lista; arrastre una fila, o pulse Ctrl+Arriba o Ctrl+Abajo, para moverla.</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>Añadir todos los archivos con la extensión elegida de una carpeta y de todas sus subcarpetas.</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>Quitar todos los archivos de la lista.</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>Añadir las imágenes de ejemplo que incluye el programa.</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>Escribir junto a cada archivo de la lista una copia limpia llamada removed_ seguido del nombre del archivo.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>Muestra qué archivo se está limpiando y cuánto ha avanzado el proceso.</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>Elegir archivos JPEG, PNG, WebP, GIF, TIFF, HEIC o AVIF para añadirlos a la lista.</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>No se ha añadido ningún archivo.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Listo.

No se pudo crear una copia limpia para %1 de %n archivo. Los detalles explican por qué.</numerusform>
            <numerusform>Listo.

No se pudo crear una copia limpia para %1 de los %n archivos. Los detalles explican por qué.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n archivo no se llegó a procesar.</numerusform>
            <numerusform>%n archivos no se llegaron a procesar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>No se pudo crear una copia limpia para %1 de %n archivo. Los detalles explican por qué.</numerusform>
            <numerusform>No se pudo crear una copia limpia para %1 de los %n archivos. Los detalles explican por qué.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n archivo contenía datos que no se pudieron eliminar, así que no recibió copia:</numerusform>
            <numerusform>%n archivos contenían datos que no se pudieron eliminar, así que no recibieron copia:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>Lo que contenía %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>Copia: %1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>Copia: ninguna</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Comprobación: la copia se volvió a leer y aún contiene datos que ExifTool no puede quitar.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>No se escribió ninguna copia limpia.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>Comprobación: Kelvane escribió cada byte de la copia fuera de los datos codificados de la imagen a partir de valores que comprobó, y la copia se volvió a leer: solo contiene lo que determina cómo se ve la imagen.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>Comprobación: Kelvane escribió cada byte de la copia fuera de los datos codificados de la imagen a partir de valores que comprobó, pero no se pudo volver a leer la copia.</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>Lo que contenía…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>Mostrar copia</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>limpio</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>restos</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>No hay fotos que limpiar</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>Metadatos quitados</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>Algunas fotos no se pudieron limpiar</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>%n archivo limpiado.</numerusform>
            <numerusform>%n archivos limpiados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n archivo no se pudo limpiar.</numerusform>
            <numerusform>%n archivos no se pudieron limpiar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n tenía una posición GPS</numerusform>
            <numerusform>%n tenían una posición GPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n indicaba la cámara</numerusform>
            <numerusform>%n indicaban la cámara</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n daba su número de serie</numerusform>
            <numerusform>%n daban su número de serie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n nombraba personas o un copyright</numerusform>
            <numerusform>%n nombraban personas o un copyright</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n contenía miniaturas o vistas previas</numerusform>
            <numerusform>%n contenían miniaturas o vistas previas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n archivo limpiado</numerusform>
            <numerusform>%n archivos limpiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n archivo contenía datos que no se pudieron eliminar (restos, sin copia)</numerusform>
            <numerusform>%n archivos contenían datos que no se pudieron eliminar (restos, sin copia)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n archivo limpiado, sin comprobar</numerusform>
            <numerusform>%n archivos limpiados, sin comprobar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n archivo con error</numerusform>
            <numerusform>%n archivos con error</numerusform>
        </translation>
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
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>Datos GPS</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Datos de la cámara</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>Personas y copyright</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, número de serie %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>Posición GPS: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Cámara: %1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Miniaturas y vistas previas: %n</numerusform>
            <numerusform>Miniaturas y vistas previas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Descripciones y comentarios: %n</numerusform>
            <numerusform>Descripciones y comentarios: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n campo más</numerusform>
            <numerusform>%n campos más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>perfil de color: nombres eliminados, colores conservados</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>perfil de color llamado «%1»: nombre eliminado, colores conservados</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>un perfil de color dañado (eliminado)</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>credenciales de contenido (%1)</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>chunks PNG privados o desconocidos (%1)</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>chunks PNG que una copia no conserva (%1)</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>comentarios JPEG</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>segmentos JPEG que una copia no conserva (%1)</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>una miniatura JFIF (%1)</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>bytes tras el final de la imagen (%1 byte)</numerusform>
            <numerusform>bytes tras el final de la imagen (%1 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>otra imagen tras el final de la imagen (%1 byte)</numerusform>
            <numerusform>otra imagen tras el final de la imagen (%1 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>bloques WebP que una copia no conserva (%1)</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>extensiones GIF que una copia no conserva (%1)</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>etiquetas TIFF que una copia no conserva (%1)</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>elementos HEIF que una copia no conserva (%1)</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>No se puede crear la carpeta de herramientas %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>No se puede leer la carpeta de herramientas %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>otros pueden escribir o leer en ella (modo %1, se esperaba 700)</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>La carpeta de herramientas %1 no es segura: %2. No se inició ninguna herramienta.</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>ExifTool no está instalado, así que no se pueden eliminar metadatos. Instale el paquete libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) y pulse de nuevo «Quitar metadatos».</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>No se puede escribir la herramienta %1: %2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>Eliminado:</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>No contenía metadatos que eliminar.</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>limpio, sin comprobar</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>Espere, por favor.. </translation>
    </message>
</context>
</TS>
