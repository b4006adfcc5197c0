<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>o nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>nenhum arquivo para limpar foi encontrado</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>não é possível capturar SIGINT e SIGTERM; eles encerram o programa imediatamente</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>interrompido; arquivo não processado: %1 de %n.</numerusform>
            <numerusform>interrompido; arquivos não processados: %1 de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>não foi possível gerar uma cópia limpa de %1 de %n arquivo.</numerusform>
            <numerusform>não foi possível gerar uma cópia limpa de %1 dos %n arquivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>&apos;%1&apos; já existe</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>O ExifTool não gravou um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>Não foi possível definir as permissões da cópia limpa: %1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>É uma pasta, não um arquivo de imagem</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>Não é um arquivo comum (um pipe, socket ou dispositivo), por isso não foi aberto</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>A pasta %1 é somente leitura para você, então nenhuma cópia limpa pode ser gravada ao lado da imagem. Copie a imagem para uma de suas pastas e limpe-a lá.</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>O ExifTool parou inesperadamente</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>Não foi possível iniciar o ExifTool</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>O ExifTool terminou com o código de saída %1</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>O ExifTool não gravou nenhuma cópia</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>Não foi possível dar à cópia o nome &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>Outro programa alterou a cópia antes que ela recebesse o nome, por isso ela foi removida</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>O PNG contém um chunk crítico &apos;%1&apos; que uma cópia limpa não pode manter, e a imagem não pode ser exibida sem ele</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>A cópia contém bytes que o programa não consegue justificar, no byte %1</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>O JPEG está gravado no modo hierárquico, que nenhum programa comum exibe</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>O cabeçalho de quadro do JPEG no byte %1 está malformado</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>Um segundo cabeçalho de quadro no byte %1 do JPEG</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>O cabeçalho de varredura do JPEG no byte %1 está malformado</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>Não foi possível ler os dados de imagem do PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>Os dados de imagem do PNG contêm mais do que a imagem precisa e não podem ser regravados</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>Os dados de imagem do PNG terminam antes do fim da imagem</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>Os dados de imagem do PNG estão danificados</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>O chunk de cabeçalho do PNG está malformado</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>A imagem do PNG é grande demais</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>A paleta do PNG está ausente ou malformada</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>O programa não consegue compor uma cópia deste tipo de arquivo</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>Processando: </translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>Aguardando a resposta da pasta de %1</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>O ExifTool não está disponível</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>Limpar os arquivos e pastas indicados sem abrir uma janela: gravar uma cópia limpa “removed_&lt;nome&gt;” ao lado de cada arquivo e imprimir uma linha por arquivo.</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>Mostrar a janela clara ou escura em vez de seguir a área de trabalho.</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>Arquivos e pastas a listar ou limpar.</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[CAMINHO...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext só é usado com --clean.</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext precisa de um padrão, por exemplo --ext jpg ou --ext &quot;*&quot;.</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean precisa de pelo menos um arquivo ou uma pasta.</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme só é usado com a janela.</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme aceita &quot;light&quot; ou &quot;dark&quot;, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>Experimente &quot;kelvane --help&quot; para mais informações.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>caminhos</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>Com --clean, mostrar uma notificação da área de trabalho ao fim da limpeza, com um botão que abre a pasta das cópias.</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify só é usado com --clean.</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>Com --clean, gravar um objeto JSON por arquivo (caminho, cópia, veredito, motivo, o que a foto continha) e, por último, um objeto de resumo.</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>Com --clean, terminar cada registro na saída padrão com NUL em vez de uma quebra de linha e gravar os nomes sem aspas; --files-from passa então a ler caminhos separados por NUL.</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>Com --clean, limpar também os caminhos listados em ARQUIVO, um por linha (&quot;-&quot; para a entrada padrão).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 só é usado com --clean.</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from precisa de um arquivo, ou &quot;-&quot; para a entrada padrão.</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>Com --clean, pegar nas pastas os arquivos cujo nome termina em .PADRÃO, como faz “Adicionar JPG/PNG da pasta” (* para todos os arquivos). Sem esta opção: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif e .avif, em maiúsculas ou minúsculas.</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>Remove metadados ocultos (câmera, posição GPS, autor, comentários) de fotos JPEG, PNG, WebP, GIF, TIFF, HEIC e AVIF, gravando uma cópia limpa ao lado de cada uma.</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1 (respondido Não: não há ninguém a quem perguntar)</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1 (cancelado: não há ninguém a quem perguntar)</translation>
    </message>
</context>
<context>
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>A extensão de controle gráfico do GIF no byte %1 tem o comprimento errado</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>O HEIF não indica nenhuma imagem principal</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>A imagem do HEIF é feita de um item que este programa não consegue copiar</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>A imagem do HEIF precisa de um item que ele não descreve</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>O HEIF liga um item a uma propriedade que não tem</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>A imagem do HEIF precisa de uma propriedade que este programa não consegue copiar</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>O HEIF contém itens demais</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>A marca do HEIF não é de uma imagem</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>O HEIF é grande demais para a cópia deste programa</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>Uma tag da página %1 do TIFF tem um tipo que não pode ter</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>A página %1 do TIFF é um JPEG no estilo antigo, que este programa não consegue copiar</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>As tabelas JPEG da página %1 do TIFF contêm mais que tabelas</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>A página %1 do TIFF não tem dados de imagem</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>Uma faixa ou bloco JPEG da página %1 do TIFF contém mais que sua imagem</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>O TIFF passa de 4 GB na página %1</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>O cabeçalho estendido (VP8X) do WebP tem o comprimento errado</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>O cabeçalho de animação (ANIM) do WebP não é um só, com o comprimento certo</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>Um quadro (ANMF) do WebP é mais curto que seu cabeçalho</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>Um quadro (ANMF) do WebP contém um bloco que passa do seu fim</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>Um quadro (ANMF) do WebP não contém uma única imagem</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>Falta à animação do WebP seu cabeçalho (VP8X, ANIM) ou seus quadros (ANMF)</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>O WebP não contém uma única imagem</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>A imagem do WebP não começa com um cabeçalho que o programa saiba ler</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>A tela do WebP é grande demais para seu cabeçalho estendido</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>O WebP é grande demais para seu cabeçalho RIFF</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>posição GPS</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>texto PNG</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>notas do fabricante</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>não foi possível remover, por isso nenhuma cópia foi mantida: %1</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>Não é possível ler o arquivo de ponteiro %1: %2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>Imagem inválida: %1 não é um arquivo de cursor do Windows</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>em %1 na linha %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Envie uma captura de tela desta mensagem por e-mail para %1</translation>
    </message>
</context>
<context>
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>Os dados EXIF são curtos demais para conter seu cabeçalho</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>Os dados EXIF não começam com um cabeçalho TIFF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>O diretório EXIF %1 leva de volta a um já lido</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>O diretório EXIF %1 fica fora dos dados EXIF</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>O diretório EXIF %1 tem %2 entradas, mais do que uma foto tem</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>Os dados EXIF contêm mais campos do que uma foto</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>O diretório EXIF %1 contém entradas de tipo desconhecido</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>Um valor do diretório EXIF %1 fica fora dos dados EXIF</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Adicionar arquivo(s) – segure Ctrl para selecionar vários</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fora do intervalo</translation>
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
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>o nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>o nome da pasta contém um caractere de controle ou um &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>o caminho é longo demais</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>o nome ou o caminho dele é longo demais</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>é um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>é um link que não leva a lugar nenhum</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Digite a extensão dos arquivos a carregar:

(* para todos os arquivos, txt para todos os arquivos txt, doc para todos os arquivos doc etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>Não foi possível ler estes caminhos, por isso as fotos neles não estão na lista:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>e mais %n (veja os detalhes)</numerusform>
            <numerusform>e mais %n (veja os detalhes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arraste e solte arquivos aqui. Clique duas vezes em um item para removê-lo. Mova a linha | para a direita, para fora da janela, para ver os nomes completos.</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>Adicionar arquivos JPG/PNG</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>Iniciar remoção</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>Adicionar JPG/PNG da pasta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carregar arquivos de exemplo</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>Arquivos JPG/PNG</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>A cópia limpa é grande demais para ser verificada</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>Não foi possível ler a cópia limpa: %1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>Não foi possível gravar a cópia limpa: %1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>A cópia foi substituída enquanto era verificada</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>Não foi possível substituir a cópia: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>&apos;%1&apos; não é uma cópia feita por este programa</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>Não foi possível abrir a cópia limpa: %1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>A cópia limpa não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>O Little CMS não consegue ler o perfil de cor</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>O perfil de cor é um perfil de vínculo de dispositivos, abstrato ou de cores nomeadas, que uma foto não pode usar</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>O perfil de cor não é de nenhum tipo conhecido</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>O perfil de cor não tem nenhum espaço de cor conhecido</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>O perfil de cor não tem nenhum espaço de conexão conhecido</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>O perfil de cor não contém cores que o Little CMS possa usar</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>O perfil de cor não permanece igual ao ser regravado</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>O Little CMS não consegue regravar o perfil de cor</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>O perfil de cor está truncado</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>Falta a assinatura do perfil de cor</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>A tabela de tags do perfil de cor ultrapassa o fim do perfil</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>Uma tag do perfil de cor fica fora do perfil</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>O arquivo está vazio</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>O JPEG termina dentro dos dados de imagem que começam no byte %1, antes do marcador de fim</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>O arquivo não começa como um JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>O JPEG termina no byte %1 sem o marcador de fim</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>Dados inesperados no byte %1 do JPEG, onde deveria começar um segmento</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>O JPEG termina em uma sequência de bytes de preenchimento no byte %1</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>Um segundo início de imagem no byte %1 do JPEG</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>O JPEG termina dentro do segmento %1 no byte %2</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>Os dados de imagem do JPEG no byte %1 vêm antes do cabeçalho de quadro</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>O JPEG não contém dados de imagem</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>O arquivo não começa como um PNG</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>O PNG termina no byte %1 sem o chunk final (IEND)</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>O PNG termina dentro do cabeçalho de chunk no byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>Dados inesperados no byte %1 do PNG, onde deveria começar um chunk</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>O chunk %1 do PNG no byte %2 está danificado (o CRC não confere)</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>O PNG não começa com o chunk de cabeçalho</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>Um segundo chunk de cabeçalho no byte %1 do PNG</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>O chunk de cabeçalho do PNG tem o comprimento errado</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>O PNG não contém dados de imagem</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>O segmento %1 do JPEG no byte %2 indica um comprimento impossível de %3 byte</numerusform>
            <numerusform>O segmento %1 do JPEG no byte %2 indica um comprimento impossível de %3 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>O chunk %1 do PNG no byte %2 indica um comprimento impossível de %3 byte</numerusform>
            <numerusform>O chunk %1 do PNG no byte %2 indica um comprimento impossível de %3 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>O chunk %1 do PNG no byte %2 declara %3 byte, mais do que resta no arquivo (%4)</numerusform>
            <numerusform>O chunk %1 do PNG no byte %2 declara %3 bytes, mais do que resta no arquivo (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>O segmento %1 do JPEG no byte %2 declara %3 byte, mais do que resta no arquivo (%4)</numerusform>
            <numerusform>O segmento %1 do JPEG no byte %2 declara %3 bytes, mais do que resta no arquivo (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>O GIF não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>O arquivo não começa como um GIF</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>O GIF termina dentro do descritor de tela lógica</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>O GIF termina dentro da tabela de cores global</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>O GIF termina no byte %1 sem o marcador de fim</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>O GIF contém mais de %1 blocos</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>Dados inesperados no byte %1 do GIF, onde deveria começar um bloco</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>O GIF termina dentro do bloco no byte %1</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>O arquivo não começa como um arquivo HEIF</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>O arquivo HEIF contém %1 caixas meta, não uma</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>O arquivo HEIF termina dentro do cabeçalho de caixa no byte %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>A caixa %1 do arquivo HEIF no byte %2 declara %3 bytes, mas restam %4</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>O arquivo HEIF contém mais de %1 caixas</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>As caixas do arquivo HEIF estão aninhadas em mais de %1 níveis</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>O arquivo não é uma imagem HEIF nem AVIF (marca %1)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>A caixa meta do arquivo HEIF contém mais de uma caixa %1</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>O item principal %1 do arquivo HEIF não está descrito</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>O arquivo HEIF descreve o item %1 duas vezes</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>As localizações de itens do arquivo HEIF têm %1 bytes de largura</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>O arquivo HEIF localiza o item %1 duas vezes ou sem tê-lo descrito</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>O item %1 do arquivo HEIF está em outro lugar (referência %2, método %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>O item %1 do arquivo HEIF tem bytes fora do arquivo (%2 bytes em %3)</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>O item %1 do arquivo HEIF tem bytes fora de sua caixa idat (%2 bytes em %3)</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>O arquivo HEIF associa o item %1 à propriedade %2, mas um dos dois não existe</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>A caixa %1 do arquivo HEIF no byte %2 é curta demais para o que contém</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>A caixa %1 do arquivo HEIF no byte %2 tem uma versão desconhecida (%3)</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>O arquivo HEIF contém mais de %1 entradas de itens</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>O arquivo não começa como um TIFF</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>O arquivo é um BigTIFF, que não é suportado</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>Um deslocamento de diretório de %1 no TIFF aponta para dentro do cabeçalho</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>O diretório do TIFF no byte %1 é alcançado pela segunda vez (um ciclo)</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>O TIFF contém mais de %1 diretórios</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>O diretório do TIFF no byte %1 ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>O TIFF contém mais de %1 entradas de diretório</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>A tag %1 do TIFF no byte %2 declara %3 valores do tipo %4, mais do que um TIFF pode conter</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>O valor da tag %1 do TIFF no byte %2 fica fora do arquivo (%3 bytes no byte %4)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>A tag %1 do TIFF no byte %2 deveria conter deslocamentos de diretório</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>O diretório do TIFF no byte %1 tem a tag %2 sem a tag %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>O diretório do TIFF no byte %1 indica %2 deslocamentos de dados de imagem e %3 comprimentos</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>O diretório do TIFF no byte %1 aponta dados de imagem fora do arquivo (%2 bytes no byte %3)</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>A tag %1 do TIFF no byte %2 deveria conter deslocamentos ou comprimentos</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>A tag %1 do TIFF no byte %2 indica mais de %3 faixas ou ladrilhos</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>O arquivo não começa como um WebP</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>O cabeçalho RIFF do WebP indica um tamanho impossível de %1</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>O cabeçalho RIFF do WebP declara um tamanho de %1, mais do que o arquivo tem (%2)</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>O WebP termina dentro do cabeçalho de chunk no byte %1</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>Dados inesperados no byte %1 do WebP, onde deveria começar um chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>O chunk %1 do WebP no byte %2 declara um comprimento de %3, mais do que resta no arquivo (%4)</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>O chunk %1 do WebP no byte %2 tem comprimento ímpar e nenhum byte de preenchimento depois dele</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>O WebP contém mais de %1 chunks</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>O WebP não começa com a imagem nem com o cabeçalho estendido (VP8X)</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>Um cabeçalho estendido (VP8X) no byte %1 do WebP, depois do primeiro chunk</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>O cabeçalho estendido (VP8X) do WebP tem o comprimento errado</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>O WebP não contém dados de imagem</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>O arquivo não é uma imagem JPEG, PNG, WebP, GIF, TIFF nem HEIF</translation>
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
        <translation>Arquivos JPG/PNG</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>Os arquivos a limpar, um caminho completo por linha. Delete ou um clique duplo tira a linha selecionada da lista; arraste uma linha, ou pressione Ctrl+Seta para cima ou Ctrl+Seta para baixo, para movê-la.</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>Adicionar todos os arquivos com a extensão escolhida de uma pasta e de todas as suas subpastas.</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>Tirar todos os arquivos da lista.</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>Adicionar as imagens de exemplo que acompanham o programa.</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>Gravar ao lado de cada arquivo da lista uma cópia limpa chamada removed_ seguido do nome do arquivo.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>Mostra qual arquivo está sendo limpo e quanto o processo já avançou.</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>Escolher arquivos JPEG, PNG, WebP, GIF, TIFF, HEIC ou AVIF para adicionar à lista.</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>Nenhum arquivo adicionado.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Concluído.

Não foi possível gerar uma cópia limpa de %1 de %n arquivo. Os detalhes explicam o motivo.</numerusform>
            <numerusform>Concluído.

Não foi possível gerar uma cópia limpa de %1 dos %n arquivos. Os detalhes explicam o motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n arquivo não chegou a ser processado.</numerusform>
            <numerusform>%n arquivos não chegaram a ser processados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Não foi possível gerar uma cópia limpa de %1 de %n arquivo. Os detalhes explicam o motivo.</numerusform>
            <numerusform>Não foi possível gerar uma cópia limpa de %1 dos %n arquivos. Os detalhes explicam o motivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n arquivo continha dados que não puderam ser removidos, por isso não recebeu cópia:</numerusform>
            <numerusform>%n arquivos continham dados que não puderam ser removidos, por isso não receberam cópia:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>O que %1 continha</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>Cópia: %1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>Cópia: nenhuma</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>Verificação: a cópia foi lida de volta e ainda contém dados que o ExifTool não consegue remover.</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>Nenhuma cópia limpa foi gravada.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>Verificação: cada byte da cópia fora dos dados codificados da imagem foi gravado pelo Kelvane a partir de valores que ele verificou, e a cópia foi lida de volta: ela contém apenas o que define a aparência da imagem.</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>Verificação: cada byte da cópia fora dos dados codificados da imagem foi gravado pelo Kelvane a partir de valores que ele verificou, mas não foi possível ler a cópia de volta.</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>O que continha…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>Mostrar cópia</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>limpo</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>não verificado</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>restos</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>Nenhuma foto para limpar</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>Metadados removidos</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>Algumas fotos não puderam ser limpas</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>%n arquivo limpo.</numerusform>
            <numerusform>%n arquivos limpos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n arquivo não pôde ser limpo.</numerusform>
            <numerusform>%n arquivos não puderam ser limpos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n tinha uma posição GPS</numerusform>
            <numerusform>%n tinham uma posição GPS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n identificava a câmera</numerusform>
            <numerusform>%n identificavam a câmera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n informava o número de série</numerusform>
            <numerusform>%n informavam o número de série</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n citava pessoas ou direitos autorais</numerusform>
            <numerusform>%n citavam pessoas ou direitos autorais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n continha miniaturas ou prévias</numerusform>
            <numerusform>%n continham miniaturas ou prévias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n arquivo limpo</numerusform>
            <numerusform>%n arquivos limpos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n arquivo continha dados que não puderam ser removidos (restos, sem cópia)</numerusform>
            <numerusform>%n arquivos continham dados que não puderam ser removidos (restos, sem cópia)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n arquivo limpo, não verificado</numerusform>
            <numerusform>%n arquivos limpos, não verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n arquivo falhou</numerusform>
            <numerusform>%n arquivos falharam</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Não foi possível abrir a pasta: %1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Deseja abrir a pasta onde estes arquivos de exemplo estão guardados (para vê-los antes de trabalhar com eles)?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>Não é possível salvar a configuração “%1” em %2</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>Não é possível ler o arquivo de tema %1: %2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>Dados de GPS</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>Detalhes da câmera</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>Pessoas e direitos autorais</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>número de série %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, número de série %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>Posição GPS: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Câmera: %1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Miniaturas e prévias: %n</numerusform>
            <numerusform>Miniaturas e prévias: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Descrições e comentários: %n</numerusform>
            <numerusform>Descrições e comentários: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n outro campo</numerusform>
            <numerusform>%n outros campos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>perfil de cor: nomes removidos, cores mantidas</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>perfil de cor chamado &apos;%1&apos;: nome removido, cores mantidas</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>um perfil de cor danificado (removido)</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>credenciais de conteúdo (%1)</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>chunks PNG privados ou desconhecidos (%1)</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>chunks PNG que uma cópia não mantém (%1)</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>comentários JPEG</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>segmentos JPEG que uma cópia não mantém (%1)</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>uma miniatura JFIF (%1)</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>bytes após o fim da imagem (%1 byte)</numerusform>
            <numerusform>bytes após o fim da imagem (%1 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>outra imagem após o fim da imagem (%1 byte)</numerusform>
            <numerusform>outra imagem após o fim da imagem (%1 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>blocos WebP que uma cópia não mantém (%1)</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>extensões GIF que uma cópia não mantém (%1)</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>tags TIFF que uma cópia não mantém (%1)</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>itens HEIF que uma cópia não mantém (%1)</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>Não foi possível criar a pasta de ferramentas %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>Não foi possível ler a pasta de ferramentas %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>outros podem gravar ou ler nela (modo %1, esperado 700)</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>A pasta de ferramentas %1 não é segura: %2. Nenhuma ferramenta foi iniciada.</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>O ExifTool não está instalado, então nenhum metadado pode ser removido. Instale o pacote libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) e clique de novo em &quot;Iniciar remoção&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>Não foi possível gravar a ferramenta %1: %2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>Removido:</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>Não continha metadados a remover.</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>limpo, não verificado</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>Aguarde.. </translation>
    </message>
</context>
</TS>
