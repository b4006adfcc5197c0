<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>le nom n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>aucun fichier à nettoyer n’a été trouvé</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>impossible d’intercepter SIGINT et SIGTERM&#xa0;; ils mettent fin au programme immédiatement</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>arrêté&#xa0;; %1 fichier sur %n non traité.</numerusform>
            <numerusform>arrêté&#xa0;; %1 des %n fichiers non traités.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>aucune copie nettoyée pour %1 fichier sur %n.</numerusform>
            <numerusform>aucune copie nettoyée pour %1 des %n fichiers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>« %1 » existe déjà</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool n’a pas écrit de fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>Impossible de définir les permissions de la copie nettoyée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>C’est un dossier, pas un fichier image</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>Ce n’est pas un fichier ordinaire (tube, socket ou périphérique), il n’a donc pas été ouvert</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>Le dossier %1 est en lecture seule pour vous&#xa0;: aucune copie nettoyée ne peut être écrite à côté de l’image. Copiez l’image dans l’un de vos dossiers et nettoyez-la là.</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool s’est arrêté de façon inattendue</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>ExifTool n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool s’est terminé avec le code de sortie %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool n’a écrit aucune copie</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>Impossible de nommer la copie « %1 » : %2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>Un autre programme a modifié la copie avant qu’elle ne reçoive son nom, elle a donc été supprimée</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>Le PNG contient un chunk critique « %1 » qu’une copie nettoyée ne peut pas conserver, et l’image ne peut pas s’afficher sans lui</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>La copie contient des octets que le programme ne peut pas expliquer, à l’octet %1</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>Le JPEG est enregistré en mode hiérarchique, qu’aucun programme courant n’affiche</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>L’en-tête de trame du JPEG à l’octet %1 est mal formé</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>Un second en-tête de trame à l’octet %1 du JPEG</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>L’en-tête de scan du JPEG à l’octet %1 est mal formé</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>Les données d’image du PNG ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>Les données d’image du PNG contiennent plus que ce dont l’image a besoin et ne peuvent pas être réécrites</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>Les données d’image du PNG s’arrêtent avant la fin de l’image</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>Les données d’image du PNG sont endommagées</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>Le chunk d’en-tête du PNG est mal formé</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>L’image du PNG est trop grande</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>La palette du PNG est absente ou mal formée</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>Le programme ne sait pas composer une copie de ce genre de fichier</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>Traitement&#xa0;: </translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>En attente de la réponse du dossier de %1</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool n’est pas disponible</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>Nettoyer les fichiers et dossiers indiqués sans ouvrir de fenêtre&#xa0;: écrire une copie nettoyée « removed_&lt;nom&gt; » à côté de chaque fichier et afficher une ligne par fichier.</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>MOTIF</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>Afficher la fenêtre en clair ou en sombre au lieu de suivre le bureau.</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>Fichiers et dossiers à lister ou à nettoyer.</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[CHEMIN...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext ne s’utilise qu’avec --clean.</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext attend un motif, par exemple --ext jpg ou --ext &quot;*&quot;.</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean attend au moins un fichier ou un dossier.</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme ne s’utilise qu’avec la fenêtre.</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme attend &quot;light&quot; ou &quot;dark&quot;, pas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>Essayez &quot;kelvane --help&quot; pour plus d’informations.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>chemins</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>Avec --clean, afficher une notification du bureau à la fin du nettoyage, avec un bouton qui ouvre le dossier des copies.</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify ne s’utilise qu’avec --clean.</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>Avec --clean, écrire un objet JSON par fichier (chemin, copie, verdict, raison, ce que la photo contenait) et, en dernier, un objet de synthèse.</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>Avec --clean, terminer chaque enregistrement sur la sortie standard par NUL au lieu d’un saut de ligne et écrire les noms sans guillemets&#xa0;; --files-from lit alors des chemins séparés par NUL.</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>Avec --clean, nettoyer aussi les chemins listés dans FICHIER, un par ligne (&quot;-&quot; pour l’entrée standard).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 ne s’utilise qu’avec --clean.</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from attend un fichier, ou &quot;-&quot; pour l’entrée standard.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>Avec --clean, prendre dans les dossiers les fichiers dont le nom se termine par .MOTIF, comme le fait « Ajouter les JPG/PNG du dossier » (* pour tous les fichiers). Sans cette option&#xa0;: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif et .avif, en majuscules ou minuscules.</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>Supprime les métadonnées cachées (appareil, position GPS, auteur, commentaires) des photos JPEG, PNG, WebP, GIF, TIFF, HEIC et AVIF en écrivant une copie nettoyée à côté de chacune.</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1 (réponse Non&#xa0;: personne à qui demander)</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1 (annulé&#xa0;: personne à qui demander)</translation>
    </message>
</context>
<context>
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>L’extension de contrôle graphique du GIF à l’octet %1 n’a pas la bonne longueur</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>Le HEIF ne désigne aucune image principale</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>L’image du HEIF est faite d’un élément que ce programme ne sait pas copier</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>L’image du HEIF a besoin d’un élément qu’il ne décrit pas</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>Le HEIF lie un élément à une propriété qu’il n’a pas</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>L’image du HEIF a besoin d’une propriété que ce programme ne sait pas copier</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>Le HEIF contient trop d’éléments</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>La marque du HEIF n’est pas celle d’une image</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>Le HEIF est trop grand pour la copie de ce programme</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>Une balise de la page %1 du TIFF a un type qu’elle ne peut pas avoir</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>La page %1 du TIFF est un JPEG à l’ancienne, que ce programme ne sait pas copier</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>Les tables JPEG de la page %1 du TIFF contiennent plus que des tables</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>La page %1 du TIFF n’a pas de données d’image</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>Une bande ou une tuile JPEG de la page %1 du TIFF contient plus que son image</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>Le TIFF dépasse 4 Go à la page %1</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>L’en-tête étendu (VP8X) du WebP n’a pas la bonne longueur</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>L’en-tête d’animation (ANIM) du WebP n’est pas unique ou n’a pas la bonne longueur</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>Une image (ANMF) du WebP est plus courte que son en-tête</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>Une image (ANMF) du WebP contient un bloc qui dépasse sa fin</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>Une image (ANMF) du WebP ne contient pas exactement une image</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>Il manque à l’animation du WebP son en-tête (VP8X, ANIM) ou ses images (ANMF)</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>Le WebP ne contient pas exactement une image</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>L’image du WebP ne commence pas par un en-tête que le programme sait lire</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>Le canevas du WebP est trop grand pour son en-tête étendu</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>Le WebP est trop grand pour son en-tête RIFF</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>position GPS</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>texte PNG</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>notes du fabricant</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>impossible à supprimer, aucune copie n’a donc été conservée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>Impossible de lire le fichier de pointeur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>Image non valide&#xa0;: %1 n’est pas un fichier de curseur Windows</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l’application</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>dans %1 à la ligne %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Veuillez envoyer une capture d’écran de ce message par e-mail à %1</translation>
    </message>
</context>
<context>
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>Les données EXIF sont trop courtes pour contenir leur en-tête</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>Les données EXIF ne commencent pas par un en-tête TIFF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>Le répertoire EXIF %1 renvoie à un répertoire déjà lu</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>Le répertoire EXIF %1 se trouve hors des données EXIF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>Le répertoire EXIF %1 a %2 entrées, plus qu’une photo n’en contient</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>Les données EXIF contiennent plus de champs qu’une photo</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>Le répertoire EXIF %1 contient des entrées de type inconnu</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>Une valeur du répertoire EXIF %1 se trouve hors des données EXIF</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Ajouter des fichiers – maintenez Ctrl pour en sélectionner plusieurs</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Index hors limites</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>le nom n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>le nom du dossier contient un caractère de contrôle ou un &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>le chemin est trop long</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>le nom ou son chemin est trop long</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>c’est un lien qui ne mène nulle part</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Saisissez l’extension des fichiers à charger&#xa0;:

(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>Ces chemins n’ont pas pu être lus, les photos qu’ils contiennent ne sont donc pas dans la liste&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>et %n autre (voir les détails)</numerusform>
            <numerusform>et %n autres (voir les détails)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Glissez-déposez des fichiers ici. Double-cliquez sur un élément pour le retirer. Faites glisser la ligne | vers la droite, hors de la fenêtre, pour voir les noms complets.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>Ajouter des fichiers JPG/PNG</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Lancer le nettoyage</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>Ajouter les JPG/PNG du dossier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Charger les fichiers d’exemple</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>Fichiers JPG/PNG</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>La copie nettoyée est trop volumineuse pour être vérifiée</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Impossible de lire la copie nettoyée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>Impossible d’écrire la copie nettoyée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>La copie a été remplacée pendant sa vérification</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>Impossible de remplacer la copie&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>« %1 » n’est pas une copie faite par ce programme</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Impossible d’ouvrir la copie nettoyée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>La copie nettoyée n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS ne peut pas lire le profil de couleurs</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>Le profil de couleurs est un profil de liaison de périphériques, abstrait ou de couleurs nommées, qu’une photo ne peut pas utiliser</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>Le profil de couleurs n’est d’aucun type connu</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>Le profil de couleurs n’utilise aucun espace colorimétrique connu</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>Le profil de couleurs n’a aucun espace de connexion connu</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>Le profil de couleurs ne contient aucune couleur que Little CMS puisse utiliser</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>Le profil de couleurs ne reste pas identique une fois réécrit</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS ne peut pas réécrire le profil de couleurs</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>Le profil de couleurs est tronqué</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>Le profil de couleurs n’a pas de signature</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>La table des balises du profil de couleurs dépasse la fin de celui-ci</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>Une balise du profil de couleurs se trouve en dehors de celui-ci</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>Le JPEG se termine dans les données d’image qui commencent à l’octet %1, avant son marqueur de fin</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>Le fichier ne commence pas comme un JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>Le JPEG se termine à l’octet %1 sans son marqueur de fin</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>Données inattendues à l’octet %1 du JPEG, là où un segment devrait commencer</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>Le JPEG se termine par une suite d’octets de remplissage à l’octet %1</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>Un second début d’image à l’octet %1 du JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>Le JPEG se termine dans le segment %1 à l’octet %2</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>Les données d’image du JPEG à l’octet %1 précèdent son en-tête de trame</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>Le JPEG ne contient aucune donnée d’image</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>Le fichier ne commence pas comme un PNG</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>Le PNG se termine à l’octet %1 sans son chunk de fin (IEND)</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>Le PNG se termine dans l’en-tête de chunk à l’octet %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>Données inattendues à l’octet %1 du PNG, là où un chunk devrait commencer</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>Le chunk %1 du PNG à l’octet %2 est endommagé (son CRC ne correspond pas)</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>Le PNG ne commence pas par son chunk d’en-tête</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>Un second chunk d’en-tête à l’octet %1 du PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>Le chunk d’en-tête du PNG n’a pas la bonne longueur</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>Le PNG ne contient aucune donnée d’image</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Le segment %1 du JPEG à l’octet %2 indique une longueur impossible de %3 octet</numerusform>
            <numerusform>Le segment %1 du JPEG à l’octet %2 indique une longueur impossible de %3 octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>Le chunk %1 du PNG à l’octet %2 indique une longueur impossible de %3 octet</numerusform>
            <numerusform>Le chunk %1 du PNG à l’octet %2 indique une longueur impossible de %3 octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Le chunk %1 du PNG à l’octet %2 annonce %3 octet, plus qu’il n’en reste dans le fichier (%4)</numerusform>
            <numerusform>Le chunk %1 du PNG à l’octet %2 annonce %3 octets, plus qu’il n’en reste dans le fichier (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>Le segment %1 du JPEG à l’octet %2 annonce %3 octet, plus qu’il n’en reste dans le fichier (%4)</numerusform>
            <numerusform>Le segment %1 du JPEG à l’octet %2 annonce %3 octets, plus qu’il n’en reste dans le fichier (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>Le GIF ne contient aucune image</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>Le fichier ne commence pas comme un GIF</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>Le GIF se termine dans son descripteur d’écran logique</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>Le GIF se termine dans sa table de couleurs globale</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>Le GIF se termine à l’octet %1 sans son marqueur de fin</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>Le GIF contient plus de %1 blocs</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>Données inattendues à l’octet %1 du GIF, là où un bloc devrait commencer</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>Le GIF se termine dans le bloc à l’octet %1</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>Le fichier ne commence pas comme un fichier HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>Le fichier HEIF contient %1 boîtes meta au lieu d’une seule</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>Le fichier HEIF se termine dans l’en-tête de boîte à l’octet %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>La boîte %1 du fichier HEIF à l’octet %2 annonce %3 octets alors qu’il en reste %4</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>Le fichier HEIF contient plus de %1 boîtes</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>Les boîtes du fichier HEIF sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>Le fichier n’est pas une image HEIF ou AVIF (marque %1)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>La boîte meta du fichier HEIF contient plus d’une boîte %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>L’élément principal %1 du fichier HEIF n’est pas décrit</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>Le fichier HEIF décrit l’élément %1 deux fois</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>Les emplacements d’éléments du fichier HEIF ont une largeur de %1 octets</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>Le fichier HEIF localise l’élément %1 deux fois ou sans l’avoir décrit</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>L’élément %1 du fichier HEIF se trouve ailleurs (référence %2, méthode %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>L’élément %1 du fichier HEIF a des octets hors du fichier (%2 octets à %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>L’élément %1 du fichier HEIF a des octets hors de sa boîte idat (%2 octets à %3)</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>Le fichier HEIF associe l’élément %1 à la propriété %2, alors que l’un des deux n’existe pas</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>La boîte %1 du fichier HEIF à l’octet %2 est trop courte pour son contenu</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>La boîte %1 du fichier HEIF à l’octet %2 a une version inconnue (%3)</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>Le fichier HEIF contient plus de %1 entrées d’éléments</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>Le fichier ne commence pas comme un TIFF</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>Le fichier est un BigTIFF, qui n’est pas pris en charge</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>Un décalage de répertoire de %1 dans le TIFF pointe dans son en-tête</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>Le répertoire du TIFF à l’octet %1 est atteint une seconde fois (une boucle)</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>Le TIFF contient plus de %1 répertoires</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>Le répertoire du TIFF à l’octet %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>Le TIFF contient plus de %1 entrées de répertoire</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>La balise %1 du TIFF à l’octet %2 annonce %3 valeurs de type %4, plus qu’un TIFF ne peut en contenir</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>La valeur de la balise %1 du TIFF à l’octet %2 se trouve hors du fichier (%3 octets à l’octet %4)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>La balise %1 du TIFF à l’octet %2 devrait contenir des décalages de répertoire</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>Le répertoire du TIFF à l’octet %1 a la balise %2 sans la balise %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>Le répertoire du TIFF à l’octet %1 indique %2 décalages de données d’image et %3 longueurs</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>Le répertoire du TIFF à l’octet %1 désigne des données d’image hors du fichier (%2 octets à l’octet %3)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>La balise %1 du TIFF à l’octet %2 devrait contenir des décalages ou des longueurs</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>La balise %1 du TIFF à l’octet %2 désigne plus de %3 bandes ou tuiles</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>Le fichier ne commence pas comme un WebP</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>L’en-tête RIFF du WebP indique une taille impossible de %1</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>L’en-tête RIFF du WebP annonce une taille de %1, plus que n’en contient le fichier (%2)</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>Le WebP se termine dans l’en-tête de chunk à l’octet %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>Données inattendues à l’octet %1 du WebP, là où un chunk devrait commencer</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>Le chunk %1 du WebP à l’octet %2 annonce une longueur de %3, plus qu’il n’en reste dans le fichier (%4)</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>Le chunk %1 du WebP à l’octet %2 a une longueur impaire et aucun octet de remplissage après lui</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>Le WebP contient plus de %1 chunks</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>Le WebP ne commence ni par son image ni par son en-tête étendu (VP8X)</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>Un en-tête étendu (VP8X) à l’octet %1 du WebP, après son premier chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>L’en-tête étendu (VP8X) du WebP n’a pas la bonne longueur</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>Le WebP ne contient aucune donnée d’image</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>Le fichier n’est pas une image JPEG, PNG, WebP, GIF, TIFF ou HEIF</translation>
    </message>
</context>
<context>
    <name>Joiners</name>
    <message>
        <source>%1: %2</source>
        <comment>a label, then its value</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between items that hold lists of their own</comment>
        <translation>&#xa0;; </translation>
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
        <translation>Fichiers JPG/PNG</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>Les fichiers à nettoyer, un chemin complet par ligne. Suppr ou un double-clic retire la ligne sélectionnée de la liste&#xa0;; faites glisser une ligne, ou appuyez sur Ctrl+Haut ou Ctrl+Bas, pour la déplacer.</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>Ajouter tous les fichiers ayant l’extension choisie dans un dossier et tous ses sous-dossiers.</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>Retirer tous les fichiers de la liste.</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>Ajouter les images d’exemple fournies avec le programme.</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>Écrire à côté de chaque fichier de la liste une copie nettoyée nommée removed_ suivi du nom du fichier.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>Indique le fichier en cours de nettoyage et l’avancement du traitement.</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>Choisir des fichiers JPEG, PNG, WebP, GIF, TIFF, HEIC ou AVIF à ajouter à la liste.</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Terminé.

Aucune copie nettoyée pour %1 fichier sur %n. Les détails en donnent la raison.</numerusform>
            <numerusform>Terminé.

Aucune copie nettoyée pour %1 des %n fichiers. Les détails en donnent la raison.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n fichier n’a pas été traité.</numerusform>
            <numerusform>%n fichiers n’ont pas été traités.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Aucune copie nettoyée pour %1 fichier sur %n. Les détails en donnent la raison.</numerusform>
            <numerusform>Aucune copie nettoyée pour %1 des %n fichiers. Les détails en donnent la raison.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n fichier contenait des données impossibles à supprimer, il n’a donc reçu aucune copie&#xa0;:</numerusform>
            <numerusform>%n fichiers contenaient des données impossibles à supprimer, ils n’ont donc reçu aucune copie&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>Ce que contenait %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>Copie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>Copie&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Raison&#xa0;:</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Vérification&#xa0;: la copie a été relue et contient encore des données qu’ExifTool ne peut pas supprimer.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Aucune copie nettoyée n’a été écrite.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>Vérification&#xa0;: chaque octet de la copie en dehors des données codées de l’image a été écrit par Kelvane à partir de valeurs qu’il a vérifiées, et la copie a été relue&#xa0;: elle ne contient que ce qui détermine l’aspect de l’image.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>Vérification&#xa0;: chaque octet de la copie en dehors des données codées de l’image a été écrit par Kelvane à partir de valeurs qu’il a vérifiées, mais la copie n’a pas pu être relue.</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>Ce qu’il contenait…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>Afficher la copie</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>nettoyé</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>restes</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>Aucune photo à nettoyer</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>Métadonnées supprimées</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>Certaines photos n’ont pas pu être nettoyées</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>%n fichier nettoyé.</numerusform>
            <numerusform>%n fichiers nettoyés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être nettoyé.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être nettoyés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n avait une position GPS</numerusform>
            <numerusform>%n avaient une position GPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n indiquait l’appareil photo</numerusform>
            <numerusform>%n indiquaient l’appareil photo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n donnait son numéro de série</numerusform>
            <numerusform>%n donnaient leur numéro de série</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n mentionnait des personnes ou des droits d’auteur</numerusform>
            <numerusform>%n mentionnaient des personnes ou des droits d’auteur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n contenait des vignettes ou des aperçus</numerusform>
            <numerusform>%n contenaient des vignettes ou des aperçus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n fichier nettoyé</numerusform>
            <numerusform>%n fichiers nettoyés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n fichier contenait des données impossibles à supprimer (restes, pas de copie)</numerusform>
            <numerusform>%n fichiers contenaient des données impossibles à supprimer (restes, pas de copie)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n fichier nettoyé, non vérifié</numerusform>
            <numerusform>%n fichiers nettoyés, non vérifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n fichier en échec</numerusform>
            <numerusform>%n fichiers en échec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Impossible d’ouvrir le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous ouvrir le dossier où sont stockés ces fichiers d’exemple (pour les regarder avant de travailler dessus) ?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>Impossible d’enregistrer le réglage « %1 » dans %2</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>Impossible de lire le fichier d’habillage %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>Données GPS</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Détails de l’appareil photo</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>Personnes et droit d’auteur</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, numéro de série %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>Position GPS&#xa0;: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Appareil photo&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Vignettes et aperçus&#xa0;: %n</numerusform>
            <numerusform>Vignettes et aperçus&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Descriptions et commentaires&#xa0;: %n</numerusform>
            <numerusform>Descriptions et commentaires&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n autre champ</numerusform>
            <numerusform>%n autres champs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>profil de couleurs&#xa0;: noms supprimés, couleurs conservées</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>profil de couleurs nommé « %1 » : nom supprimé, couleurs conservées</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>un profil de couleurs endommagé (supprimé)</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>identifiants de contenu (%1)</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>chunks PNG privés ou inconnus (%1)</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>chunks PNG qu’une copie ne conserve pas (%1)</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>commentaires JPEG</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>segments JPEG qu’une copie ne conserve pas (%1)</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>une vignette JFIF (%1)</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>octets après la fin de l’image (%1 octet)</numerusform>
            <numerusform>octets après la fin de l’image (%1 octets)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>une autre image après la fin de l’image (%1 octet)</numerusform>
            <numerusform>une autre image après la fin de l’image (%1 octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>blocs WebP qu’une copie ne garde pas (%1)</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>extensions GIF qu’une copie ne garde pas (%1)</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>balises TIFF qu’une copie ne garde pas (%1)</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>éléments HEIF qu’une copie ne garde pas (%1)</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>Impossible de créer le dossier d’outils %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>Impossible de lire le dossier d’outils %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>d’autres peuvent y écrire ou le lire (mode %1, 700 attendu)</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>Le dossier d’outils %1 n’est pas sûr&#xa0;: %2. Aucun outil n’a été lancé.</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>ExifTool n’est pas installé&#xa0;: aucune métadonnée ne peut être supprimée. Installez le paquet libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) puis cliquez à nouveau sur « Lancer le nettoyage ».</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>Impossible d’écrire l’outil %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>Supprimé&#xa0;:</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>Il ne contenait aucune métadonnée à supprimer.</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>nettoyé, non vérifié</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>Veuillez patienter.. </translation>
    </message>
</context>
</TS>
