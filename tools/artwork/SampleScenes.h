#pragma once

#include <QImage>
#include <QString>
#include <vector>

// The example pictures that ship in the Samples folder, drawn from scratch.
struct SampleScene
{
    QString fileName;
    QImage picture;
};

[[nodiscard]] std::vector<SampleScene> drawSampleScenes();
