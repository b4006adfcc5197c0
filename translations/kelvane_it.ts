<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>il nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>non è stato trovato alcun file da pulire</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>impossibile intercettare SIGINT e SIGTERM; terminano subito il programma</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>interrotto; file non elaborati: %1 su %n.</numerusform>
            <numerusform>interrotto; file non elaborati: %1 su %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>nessuna copia pulita per %1 file su %n.</numerusform>
            <numerusform>nessuna copia pulita per %1 file su %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>&apos;%1&apos; esiste già</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool non ha scritto un file normale</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>Impossibile impostare i permessi della copia pulita: %1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>È una cartella, non un file immagine</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>Non è un file normale (una pipe, un socket o un dispositivo), quindi non è stato aperto</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>La cartella %1 è di sola lettura per te, quindi non è possibile scrivere una copia pulita accanto all’immagine. Copia l’immagine in una delle tue cartelle e puliscila lì.</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool si è interrotto inaspettatamente</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>Impossibile avviare ExifTool</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool è terminato con il codice di uscita %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool non ha scritto alcuna copia</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>Impossibile dare alla copia il nome &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>Un altro programma ha modificato la copia prima che ricevesse il suo nome, quindi è stata rimossa</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>Il PNG contiene un chunk critico &apos;%1&apos; che una copia pulita non può conservare, e senza di esso l’immagine non può essere mostrata</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>La copia contiene byte di cui il programma non sa rendere conto, al byte %1</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>Il JPEG è salvato in modalità gerarchica, che nessun programma comune visualizza</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>L’intestazione del frame del JPEG al byte %1 è malformata</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>Una seconda intestazione del frame al byte %1 del JPEG</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>L’intestazione della scansione del JPEG al byte %1 è malformata</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>Impossibile leggere i dati immagine del PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>I dati immagine del PNG contengono più di quanto serva all’immagine e non possono essere riscritti</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>I dati immagine del PNG finiscono prima della fine dell’immagine</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>I dati immagine del PNG sono danneggiati</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>Il chunk di intestazione del PNG è malformato</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>L’immagine del PNG è troppo grande</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>La tavolozza del PNG manca o è malformata</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>Il programma non sa comporre una copia di questo tipo di file</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>Elaborazione: </translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>In attesa che la cartella di %1 risponda</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool non è disponibile</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>Pulisci i file e le cartelle indicati senza aprire una finestra: scrivi una copia pulita «removed_&lt;nome&gt;» accanto a ogni file e stampa una riga per file.</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>MODELLO</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>Mostra la finestra chiara o scura invece di seguire il desktop.</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>File e cartelle da elencare o pulire.</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[PERCORSO...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext si usa solo con --clean.</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext richiede un modello, ad esempio --ext jpg o --ext &quot;*&quot;.</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean richiede almeno un file o una cartella.</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme si usa solo con la finestra.</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme accetta &quot;light&quot; o &quot;dark&quot;, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>Prova &quot;kelvane --help&quot; per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>percorsi</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>Con --clean, mostra una notifica del desktop al termine della pulizia, con un pulsante che apre la cartella delle copie.</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify si usa solo con --clean.</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>Con --clean, scrivi un oggetto JSON per file (percorso, copia, esito, motivo, ciò che la foto conteneva) e per ultimo un oggetto di riepilogo.</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>Con --clean, termina ogni record sullo standard output con NUL invece che con un a capo e scrivi i nomi senza virgolette; --files-from legge allora percorsi separati da NUL.</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>Con --clean, pulisci anche i percorsi elencati in FILE, uno per riga (&quot;-&quot; per lo standard input).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 si usa solo con --clean.</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from richiede un file, o &quot;-&quot; per lo standard input.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>Con --clean, prendi dalle cartelle i file il cui nome termina con .MODELLO, come fa «Aggiungi JPG/PNG da cartella» (* per tutti i file). Senza questa opzione: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif e .avif, maiuscoli o minuscoli.</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>Rimuove i metadati nascosti (fotocamera, posizione GPS, autore, commenti) dalle foto JPEG, PNG, WebP, GIF, TIFF, HEIC e AVIF, scrivendo una copia pulita accanto a ciascuna.</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1 (risposta No: non c’è nessuno a cui chiedere)</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1 (annullato: non c’è nessuno a cui chiedere)</translation>
    </message>
</context>
<context>
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>L’estensione di controllo grafico del GIF al byte %1 ha la lunghezza sbagliata</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>L’HEIF non indica alcuna immagine principale</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>L’immagine dell’HEIF è fatta di un elemento che questo programma non sa copiare</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>L’immagine dell’HEIF ha bisogno di un elemento che non descrive</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>L’HEIF lega un elemento a una proprietà che non ha</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>L’immagine dell’HEIF ha bisogno di una proprietà che questo programma non sa copiare</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>L’HEIF contiene troppi elementi</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>Il marchio dell’HEIF non è quello di un’immagine</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>L’HEIF è troppo grande per la copia di questo programma</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>Un tag della pagina %1 del TIFF ha un tipo che non può avere</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>La pagina %1 del TIFF è un JPEG vecchio stile, che questo programma non sa copiare</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>Le tabelle JPEG della pagina %1 del TIFF contengono più che tabelle</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>La pagina %1 del TIFF non ha dati d’immagine</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>Una striscia o un riquadro JPEG della pagina %1 del TIFF contiene più della sua immagine</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>Il TIFF supera i 4 GB alla pagina %1</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>L’intestazione estesa (VP8X) del WebP ha la lunghezza sbagliata</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>L’intestazione di animazione (ANIM) del WebP non è una sola della lunghezza giusta</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>Un fotogramma (ANMF) del WebP è più corto della sua intestazione</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>Un fotogramma (ANMF) del WebP contiene un blocco che va oltre la sua fine</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>Un fotogramma (ANMF) del WebP non contiene una sola immagine</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>All’animazione del WebP manca l’intestazione (VP8X, ANIM) o i fotogrammi (ANMF)</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>Il WebP non contiene una sola immagine</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>L’immagine del WebP non inizia con un’intestazione che il programma sa leggere</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>La tela del WebP è troppo grande per la sua intestazione estesa</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>Il WebP è troppo grande per la sua intestazione RIFF</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>posizione GPS</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>testo PNG</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>note del produttore</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>impossibile da rimuovere, quindi non è stata conservata alcuna copia: %1</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>Impossibile leggere il file del puntatore %1: %2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>Immagine non valida: %1 non è un file di cursore di Windows</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>Errore dell’applicazione</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>in %1 alla riga %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Invia una schermata di questo messaggio via e-mail a %1</translation>
    </message>
</context>
<context>
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>I dati EXIF sono troppo corti per contenere la loro intestazione</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>I dati EXIF non iniziano con un’intestazione TIFF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>La directory EXIF %1 rimanda a una già letta</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>La directory EXIF %1 si trova fuori dai dati EXIF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>La directory EXIF %1 ha %2 voci, più di quante ne abbia una foto</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>I dati EXIF contengono più campi di una foto</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>La directory EXIF %1 contiene voci di tipo sconosciuto</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>Un valore della directory EXIF %1 si trova fuori dai dati EXIF</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Aggiungi file – tieni premuto Ctrl per selezionarne più di uno</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Indice fuori intervallo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>il nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>il nome della cartella contiene un carattere di controllo o un &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>il percorso è troppo lungo</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>il nome o il suo percorso è troppo lungo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>è una named pipe, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>è un collegamento che non porta da nessuna parte</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Inserisci l’estensione dei file da caricare:

(* per tutti i file, txt per tutti i file txt, doc per tutti i file doc, ecc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleziona una cartella:</translation>
    </message>
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>Non è stato possibile leggere questi percorsi, quindi le foto che contengono non sono nell’elenco:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>e %n altro (vedi i dettagli)</numerusform>
            <numerusform>e altri %n (vedi i dettagli)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Trascina qui i file. Fai doppio clic su un elemento per rimuoverlo. Sposta la linea | verso destra, fuori dalla finestra, per vedere i nomi completi.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>Aggiungi file JPG/PNG</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Avvia la rimozione</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>Aggiungi JPG/PNG da cartella</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota l’elenco</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carica i file di esempio</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>File JPG/PNG</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>La copia pulita è troppo grande per essere verificata</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Impossibile leggere la copia pulita: %1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>Impossibile scrivere la copia pulita: %1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>La copia è stata sostituita durante la verifica</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>Impossibile sostituire la copia: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>&apos;%1&apos; non è una copia creata da questo programma</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Impossibile aprire la copia pulita: %1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>La copia pulita non è un file normale</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS non riesce a leggere il profilo colore</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>Il profilo colore è un profilo di collegamento dispositivi, astratto o di colori con nome, che una foto non può usare</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>Il profilo colore non è di alcun tipo noto</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>Il profilo colore non ha alcuno spazio colore noto</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>Il profilo colore non ha alcuno spazio di connessione noto</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>Il profilo colore non contiene colori che Little CMS possa usare</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>Il profilo colore non rimane uguale quando viene riscritto</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS non riesce a riscrivere il profilo colore</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>Il profilo colore è troncato</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>Al profilo colore manca la firma</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>La tabella dei tag del profilo colore va oltre la fine del profilo</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>Un tag del profilo colore si trova al di fuori del profilo</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>Il JPEG termina all’interno dei dati immagine che iniziano al byte %1, prima del marcatore di fine</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>Il file non inizia come un JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>Il JPEG termina al byte %1 senza il marcatore di fine</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>Dati inattesi al byte %1 del JPEG, dove dovrebbe iniziare un segmento</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>Il JPEG termina con una serie di byte di riempimento al byte %1</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>Un secondo inizio immagine al byte %1 del JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>Il JPEG termina all’interno del segmento %1 al byte %2</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>I dati immagine del JPEG al byte %1 precedono l’intestazione del frame</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>Il JPEG non contiene dati immagine</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>Il file non inizia come un PNG</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>Il PNG termina al byte %1 senza il chunk finale (IEND)</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>Il PNG termina all’interno dell’intestazione del chunk al byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>Dati inattesi al byte %1 del PNG, dove dovrebbe iniziare un chunk</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>Il chunk %1 del PNG al byte %2 è danneggiato (il suo CRC non corrisponde)</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>Il PNG non inizia con il chunk di intestazione</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>Un secondo chunk di intestazione al byte %1 del PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>Il chunk di intestazione del PNG ha una lunghezza errata</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>Il PNG non contiene dati immagine</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Il segmento %1 del JPEG al byte %2 indica una lunghezza impossibile di %3 byte</numerusform>
            <numerusform>Il segmento %1 del JPEG al byte %2 indica una lunghezza impossibile di %3 byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Il chunk %1 del PNG al byte %2 indica una lunghezza impossibile di %3 byte</numerusform>
            <numerusform>Il chunk %1 del PNG al byte %2 indica una lunghezza impossibile di %3 byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Il chunk %1 del PNG al byte %2 dichiara %3 byte, più di quanti ne restino nel file (%4)</numerusform>
            <numerusform>Il chunk %1 del PNG al byte %2 dichiara %3 byte, più di quanti ne restino nel file (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Il segmento %1 del JPEG al byte %2 dichiara %3 byte, più di quanti ne restino nel file (%4)</numerusform>
            <numerusform>Il segmento %1 del JPEG al byte %2 dichiara %3 byte, più di quanti ne restino nel file (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>Il GIF non contiene alcuna immagine</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>Il file non inizia come un GIF</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>Il GIF termina all’interno del descrittore dello schermo logico</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>Il GIF termina all’interno della tabella dei colori globale</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>Il GIF termina al byte %1 senza il marcatore di fine</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>Il GIF contiene più di %1 blocchi</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>Dati inattesi al byte %1 del GIF, dove dovrebbe iniziare un blocco</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>Il GIF termina all’interno del blocco al byte %1</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>Il file non inizia come un file HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>Il file HEIF contiene %1 box meta, non uno</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>Il file HEIF termina all’interno dell’intestazione del box al byte %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>Il box %1 del file HEIF al byte %2 dichiara %3 byte, ma ne restano %4</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>Il file HEIF contiene più di %1 box</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>I box del file HEIF sono annidati per più di %1 livelli</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>Il file non è un’immagine HEIF o AVIF (brand %1)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>Il box meta del file HEIF contiene più di un box %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>L’elemento principale %1 del file HEIF non è descritto</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>Il file HEIF descrive l’elemento %1 due volte</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>Le posizioni degli elementi del file HEIF sono larghe %1 byte</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>Il file HEIF colloca l’elemento %1 due volte o senza averlo descritto</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>L’elemento %1 del file HEIF si trova altrove (riferimento %2, metodo %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>L’elemento %1 del file HEIF ha byte al di fuori del file (%2 byte a %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>L’elemento %1 del file HEIF ha byte al di fuori del suo box idat (%2 byte a %3)</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>Il file HEIF associa l’elemento %1 alla proprietà %2, ma uno dei due non esiste</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>Il box %1 del file HEIF al byte %2 è troppo corto per il suo contenuto</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>Il box %1 del file HEIF al byte %2 ha una versione sconosciuta (%3)</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>Il file HEIF contiene più di %1 voci di elementi</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>Il file non inizia come un TIFF</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>Il file è un BigTIFF, che non è supportato</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>Un offset di directory di %1 nel TIFF punta all’interno della sua intestazione</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>La directory del TIFF al byte %1 viene raggiunta una seconda volta (un ciclo)</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>Il TIFF contiene più di %1 directory</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>La directory del TIFF al byte %1 va oltre la fine del file</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>Il TIFF contiene più di %1 voci di directory</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>Il tag %1 del TIFF al byte %2 dichiara %3 valori di tipo %4, più di quanti un TIFF ne possa contenere</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>Il valore del tag %1 del TIFF al byte %2 si trova fuori dal file (%3 byte al byte %4)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>Il tag %1 del TIFF al byte %2 dovrebbe contenere offset di directory</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>La directory del TIFF al byte %1 ha il tag %2 senza il tag %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>La directory del TIFF al byte %1 indica %2 offset dei dati immagine e %3 lunghezze</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>La directory del TIFF al byte %1 indica dati immagine fuori dal file (%2 byte al byte %3)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>Il tag %1 del TIFF al byte %2 dovrebbe contenere offset o lunghezze</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>Il tag %1 del TIFF al byte %2 indica più di %3 strisce o riquadri</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>Il file non inizia come un WebP</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>L’intestazione RIFF del WebP indica una dimensione impossibile di %1</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>L’intestazione RIFF del WebP dichiara una dimensione di %1, più di quanto contenga il file (%2)</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>Il WebP termina all’interno dell’intestazione del chunk al byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>Dati inattesi al byte %1 del WebP, dove dovrebbe iniziare un chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>Il chunk %1 del WebP al byte %2 dichiara una lunghezza di %3, più di quanto resti nel file (%4)</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>Il chunk %1 del WebP al byte %2 ha una lunghezza dispari e nessun byte di riempimento dopo di esso</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>Il WebP contiene più di %1 chunk</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>Il WebP non inizia né con l’immagine né con l’intestazione estesa (VP8X)</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>Un’intestazione estesa (VP8X) al byte %1 del WebP, dopo il primo chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>L’intestazione estesa (VP8X) del WebP ha una lunghezza errata</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>Il WebP non contiene dati immagine</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>Il file non è un’immagine JPEG, PNG, WebP, GIF, TIFF o HEIF</translation>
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
        <translation>File JPG/PNG</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>I file da pulire, un percorso completo per riga. Canc o un doppio clic toglie la riga selezionata dall’elenco; trascina una riga, o premi Ctrl+Su o Ctrl+Giù, per spostarla.</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>Aggiungi tutti i file con l’estensione scelta da una cartella e da tutte le sue sottocartelle.</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>Togli tutti i file dall’elenco.</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>Aggiungi le immagini di esempio fornite con il programma.</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>Scrivi accanto a ogni file dell’elenco una copia pulita chiamata removed_ seguito dal nome del file.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>Mostra quale file viene pulito e a che punto è l’elaborazione.</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>Scegli file JPEG, PNG, WebP, GIF, TIFF, HEIC o AVIF da aggiungere all’elenco.</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Nessun file aggiunto.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Fatto.

Nessuna copia pulita per %1 file su %n. I dettagli spiegano il motivo.</numerusform>
            <numerusform>Fatto.

Nessuna copia pulita per %1 file su %n. I dettagli spiegano il motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n file non è stato elaborato.</numerusform>
            <numerusform>%n file non sono stati elaborati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Nessuna copia pulita per %1 file su %n. I dettagli spiegano il motivo.</numerusform>
            <numerusform>Nessuna copia pulita per %1 file su %n. I dettagli spiegano il motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n file conteneva dati che non è stato possibile rimuovere, quindi non ha ricevuto alcuna copia:</numerusform>
            <numerusform>%n file contenevano dati che non è stato possibile rimuovere, quindi non hanno ricevuto alcuna copia:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>Cosa conteneva %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>Copia: %1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>Copia: nessuna</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Verifica: la copia è stata riletta e contiene ancora dati che ExifTool non può rimuovere.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Non è stata scritta alcuna copia pulita.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>Verifica: ogni byte della copia al di fuori dei dati codificati dell’immagine è stato scritto da Kelvane a partire da valori verificati, e la copia è stata riletta: contiene solo ciò che determina l’aspetto dell’immagine.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>Verifica: ogni byte della copia al di fuori dei dati codificati dell’immagine è stato scritto da Kelvane a partire da valori verificati, ma non è stato possibile rileggere la copia.</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>Cosa conteneva…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>Mostra copia</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>pulito</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>residui</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>Nessuna foto da pulire</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>Metadati rimossi</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>Alcune foto non sono state pulite</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>%n file pulito.</numerusform>
            <numerusform>%n file puliti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n file non è stato pulito.</numerusform>
            <numerusform>%n file non sono stati puliti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n aveva una posizione GPS</numerusform>
            <numerusform>%n avevano una posizione GPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n indicava la fotocamera</numerusform>
            <numerusform>%n indicavano la fotocamera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n riportava il numero di serie</numerusform>
            <numerusform>%n riportavano il numero di serie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n nominava persone o un copyright</numerusform>
            <numerusform>%n nominavano persone o un copyright</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n conteneva miniature o anteprime</numerusform>
            <numerusform>%n contenevano miniature o anteprime</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n file pulito</numerusform>
            <numerusform>%n file puliti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n file conteneva dati che non è stato possibile rimuovere (residui, nessuna copia)</numerusform>
            <numerusform>%n file contenevano dati che non è stato possibile rimuovere (residui, nessuna copia)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n file pulito, non verificato</numerusform>
            <numerusform>%n file puliti, non verificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n file non riuscito</numerusform>
            <numerusform>%n file non riusciti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Impossibile aprire la cartella: %1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Vuoi aprire la cartella in cui si trovano questi file di esempio (per vederli prima di lavorarci)?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>Impossibile salvare l’impostazione «%1» in %2</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>Impossibile leggere il file del tema %1: %2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>Dati GPS</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Dettagli della fotocamera</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>Persone e copyright</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, numero di serie %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>Posizione GPS: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Fotocamera: %1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Miniature e anteprime: %n</numerusform>
            <numerusform>Miniature e anteprime: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Descrizioni e commenti: %n</numerusform>
            <numerusform>Descrizioni e commenti: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n altro campo</numerusform>
            <numerusform>altri %n campi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>profilo colore: nomi rimossi, colori mantenuti</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>profilo colore chiamato &apos;%1&apos;: nome rimosso, colori mantenuti</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>un profilo colore danneggiato (rimosso)</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>credenziali del contenuto (%1)</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>chunk PNG privati o sconosciuti (%1)</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>chunk PNG che una copia non conserva (%1)</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>commenti JPEG</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>segmenti JPEG che una copia non conserva (%1)</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>una miniatura JFIF (%1)</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>byte dopo la fine dell’immagine (%1 byte)</numerusform>
            <numerusform>byte dopo la fine dell’immagine (%1 byte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>un’altra immagine dopo la fine dell’immagine (%1 byte)</numerusform>
            <numerusform>un’altra immagine dopo la fine dell’immagine (%1 byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>blocchi WebP che una copia non conserva (%1)</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>estensioni GIF che una copia non conserva (%1)</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>tag TIFF che una copia non conserva (%1)</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>elementi HEIF che una copia non conserva (%1)</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>Impossibile creare la cartella degli strumenti %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>Impossibile leggere la cartella degli strumenti %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>altri possono scriverci o leggerla (modalità %1, attesa 700)</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>La cartella degli strumenti %1 non è sicura: %2. Nessuno strumento è stato avviato.</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>ExifTool non è installato, quindi non è possibile rimuovere metadati. Installa il pacchetto libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) e premi di nuovo &quot;Avvia la rimozione&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>Impossibile scrivere lo strumento %1: %2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>Rimosso:</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>Non conteneva metadati da rimuovere.</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>pulito, non verificato</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>Attendere.. </translation>
    </message>
</context>
</TS>
