#include "AbandonedProcesses.h"

#include "core/KeptAlive.h"

#include "SpawnedChild.h"

#include <QProcess>

void AbandonProcess(QProcess *process)
{
    process->disconnect();
    process->setParent(nullptr);
    keepAlive(process);
}

// Its watcher stays, so the child is reaped when it ends.
void AbandonProcess(SpawnedChild *process)
{
    process->disconnect(process, &SpawnedChild::ended, nullptr, nullptr);
    process->setParent(nullptr);
    keepAlive(process);
}
