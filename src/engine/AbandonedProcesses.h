#pragma once

class QProcess;
class SpawnedChild;

// Lets a process outlive the object that started it: cuts its connections and
// its parent and keeps it in a list that is never freed, so leak checkers see
// it as kept on purpose.
void AbandonProcess(QProcess *process);
void AbandonProcess(SpawnedChild *process);
