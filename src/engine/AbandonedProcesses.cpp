#include "AbandonedProcesses.h"

#include "core/KeptAlive.h"

#include <QProcess>

void AbandonProcess(QProcess *process)
{
    process->disconnect();
    process->setParent(nullptr);
    keepAlive(process);
}
