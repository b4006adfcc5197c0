# fish completion for kelvane
complete -c kelvane -l clean -d 'Clean the files and folders given, without a window'
complete -c kelvane -l ext -x -a 'jpg jpeg png webp gif tif tiff heic heif avif "*"' -d 'With --clean, the extension of files taken from folders'
complete -c kelvane -l json -d 'With --clean, one JSON object per file and a summary'
complete -c kelvane -l null -d 'With --clean, end each record with NUL'
complete -c kelvane -l files-from -r -F -d 'With --clean, also clean the paths listed in FILE'
complete -c kelvane -l color-scheme -x -a 'light dark' -d 'Show the window light or dark'
complete -c kelvane -s h -l help -d 'Show the options and exit'
complete -c kelvane -s v -l version -d 'Show the version and exit'
