/*
 * Unhooks each process from signals and parent, then keeps it for the program's life.
 */
#include "AbandonedProcesses.h"

#include <QProcess>

#include <vector>

void AbandonProcess(QProcess *process)
{
    static auto *processes = new std::vector<QProcess *>;
    process->disconnect();
    process->setParent(nullptr);
    processes->push_back(process);
}
