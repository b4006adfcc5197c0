/*
 * Paints four fixed example pictures from scratch and returns each one with the file name it is
 * saved under. Each scene starts from a white opaque canvas, fills gradient skies or water through
 * fillSky, and layers shapes in painting order, so later shapes cover earlier ones. The random
 * parts, the ridge outlines and the city buildings, use fixed seeds, so every call produces the
 * same pixels.
 */
#include "SampleScenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {

// RGB32 has no alpha channel, so every scene comes out opaque.
QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The gradient runs from the area's top edge to its bottom edge; each stop pairs a position from 0
// to 1 with a colour.
void fillSky(QPainter &painter, const QRectF &area, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    for (const auto &[at, colour] : stops)
        sky.setColorAt(at, colour);
    painter.fillRect(area, sky);
}

// A ridge line across the whole width, from a fixed seed so every run draws the same hills.
QPainterPath ridge(qreal width, qreal baseY, qreal bottom, qreal amplitude, int peaks, quint32 seed)
{
    QRandomGenerator random(seed);
    QPainterPath path(QPointF(0, bottom));
    path.lineTo(0, baseY);
    // With width 1200 and 5 peaks each step is 240 wide. In step i the peak falls 30% to 70%
    // across the step and rises half to the full amplitude above baseY. The valley that follows
    // rises at most a fifth of the amplitude.
    const qreal step = width / peaks;
    for (int i = 0; i < peaks; ++i) {
        const qreal peakX = i * step + step * (0.3 + 0.4 * random.generateDouble());
        const qreal peakY = baseY - amplitude * (0.5 + 0.5 * random.generateDouble());
        path.lineTo(peakX, peakY);
        path.lineTo((i + 1) * step, baseY - amplitude * 0.2 * random.generateDouble());
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

QImage harbourAtDusk()
{
    QImage image = canvas(1200, 800);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillSky(painter, QRectF(0, 0, 1200, 520),
            {{0.0, QColor(0x2b, 0x2d, 0x5c)}, {0.55, QColor(0xc8, 0x5a, 0x6e)}, {1.0, QColor(0xf6, 0xb2, 0x6b)}});
    // The glow is centred on the sun and fades to fully transparent at radius 220; filling only
    // the sky rectangle keeps it off the water.
    QRadialGradient glow(QPointF(760, 470), 220);
    glow.setColorAt(0, QColor(255, 214, 140, 200));
    glow.setColorAt(1, QColor(255, 214, 140, 0));
    painter.fillRect(QRectF(0, 0, 1200, 520), glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xe1, 0xa8));
    painter.drawEllipse(QPointF(760, 470), 56, 56);
    painter.setBrush(QColor(0x4a, 0x3a, 0x5e));
    // The hills reach down to 560, and the water filled next covers their part below 520.
    painter.drawPath(ridge(1200, 520, 560, 70, 5, 7));
    fillSky(painter, QRectF(0, 520, 1200, 280), {{0.0, QColor(0xd9, 0x8a, 0x6a)}, {1.0, QColor(0x23, 0x2a, 0x4f)}});
    painter.setPen(QPen(QColor(255, 226, 170, 150), 4, Qt::SolidLine, Qt::RoundCap));
    // Fourteen reflection strokes sit under the sun, from y 540 down to 774, narrowing from 240 to
    // 84 wide.
    for (int i = 0; i < 14; ++i) {
        const qreal y = 540 + i * 18;
        const qreal half = 120 - i * 6;
        painter.drawLine(QPointF(760 - half, y), QPointF(760 + half, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1c, 0x1a, 0x2e));
    QPainterPath hull;
    hull.moveTo(250, 600);
    hull.lineTo(470, 600);
    hull.lineTo(440, 632);
    hull.lineTo(285, 632);
    hull.closeSubpath();
    painter.drawPath(hull);
    painter.drawRect(QRectF(356, 380, 6, 222));
    painter.drawPolygon(QPolygonF({QPointF(366, 390), QPointF(366, 590), QPointF(470, 590)}));
    painter.drawPolygon(QPolygonF({QPointF(352, 410), QPointF(352, 590), QPointF(270, 590)}));
    return image;
}

void drawPine(QPainter &painter, qreal x, qreal baseY, qreal height, const QColor &colour)
{
    painter.setBrush(colour);
    // Three overlapping triangles, each half the tree's height. For height 120 their tops sit 120,
    // 93.6 and 67.2 above the base, and the bottom tier reaches 33.6 either side.
    for (int tier = 0; tier < 3; ++tier) {
        const qreal top = baseY - height + tier * height * 0.22;
        const qreal bottom = top + height * 0.5;
        const qreal half = height * (0.16 + tier * 0.06);
        painter.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x + half, bottom), QPointF(x - half, bottom)}));
    }
    painter.drawRect(QRectF(x - height * 0.03, baseY - height * 0.05, height * 0.06, height * 0.08));
}

QImage mountainLake()
{
    QImage image = canvas(1200, 800);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillSky(painter, QRectF(0, 0, 1200, 470), {{0.0, QColor(0x5f, 0x9e, 0xd8)}, {1.0, QColor(0xd6, 0xea, 0xf8)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8d, 0x9d, 0xb6));
    painter.drawPath(ridge(1200, 470, 480, 300, 3, 11));
    painter.setBrush(QColor(0x6b, 0x7d, 0x99));
    painter.drawPath(ridge(1200, 470, 480, 170, 5, 23));
    painter.setBrush(QColor(0x3e, 0x6b, 0x4f));
    painter.drawRect(QRectF(0, 455, 1200, 25));
    // The upper 480 rows, sky and ridges included, are flipped and laid below the shore at 55%
    // opacity to form the reflection; whatever falls past row 800 is clipped.
    QImage upper = image.copy(0, 0, 1200, 480).mirrored(false, true);
    painter.setOpacity(0.55);
    painter.drawImage(QPointF(0, 480), upper);
    painter.setOpacity(1.0);
    painter.fillRect(QRectF(0, 480, 1200, 320), QColor(0x2f, 0x6f, 0x9a, 110));
    painter.setPen(QPen(QColor(255, 255, 255, 70), 2));
    for (int i = 0; i < 10; ++i)
        painter.drawLine(QPointF(100 + i * 97, 520 + i * 26), QPointF(180 + i * 97, 520 + i * 26));
    // Pines are drawn after the reflection, so they are not mirrored in the water.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i)
        drawPine(painter, 40 + i * 38, 480, 120 + (i % 3) * 30, QColor(0x1f, 0x4d, 0x35));
    for (int i = 0; i < 6; ++i)
        drawPine(painter, 960 + i * 45, 480, 140 + (i % 2) * 40, QColor(0x24, 0x57, 0x3c));
    return image;
}

void drawTulip(QPainter &painter, qreal x, qreal y, const QColor &petal)
{
    painter.setPen(QPen(QColor(0x3f, 0x7d, 0x3a), 7, Qt::SolidLine, Qt::RoundCap));
    // Every stem runs down to 600, the height of the tulip canvas.
    painter.drawLine(QPointF(x, y), QPointF(x, 600));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x55, 0x9a, 0x4a));
    painter.drawEllipse(QRectF(x - 30, y + 120, 28, 90));
    painter.setBrush(petal);
    QPainterPath cup;
    cup.moveTo(x - 32, y - 50);
    // The two curves form the bowl of the cup, and the three lines after them cut its zigzag rim.
    cup.quadTo(x - 36, y + 10, x, y + 12);
    cup.quadTo(x + 36, y + 10, x + 32, y - 50);
    cup.lineTo(x + 16, y - 28);
    cup.lineTo(x, y - 58);
    cup.lineTo(x - 16, y - 28);
    cup.closeSubpath();
    painter.drawPath(cup);
}

QImage gardenTulips()
{
    QImage image = canvas(800, 600);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillSky(painter, QRectF(0, 0, 800, 600), {{0.0, QColor(0xe8, 0xf4, 0xe4)}, {1.0, QColor(0xb9, 0xdb, 0xa9)}});
    const QColor colours[] = {QColor(0xe0, 0x3e, 0x52), QColor(0xf2, 0xa1, 0x3b), QColor(0xd9, 0x5b, 0xa0),
                              QColor(0xf4, 0xd0, 0x3f), QColor(0xe0, 0x3e, 0x52), QColor(0x9b, 0x5d, 0xc9)};
    // Stems stand 124 apart from x 90, with the heads alternating between y 230 and 300.
    for (int i = 0; i < 6; ++i)
        drawTulip(painter, 90 + i * 124, 230 + (i % 2) * 70, colours[i]);
    return image;
}

QImage citySkyline()
{
    QImage image = canvas(800, 500);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillSky(painter, QRectF(0, 0, 800, 500), {{0.0, QColor(0x0d, 0x13, 0x2b)}, {1.0, QColor(0x2c, 0x3e, 0x6e)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf3, 0xf0, 0xd8));
    painter.drawEllipse(QPointF(640, 90), 34, 34);
    // Buildings and windows draw from one seeded stream in drawing order, so changing the window
    // loops also changes every later building.
    QRandomGenerator random(42);
    qreal x = 0;
    while (x < 800) {
        // Widths run from 50 to 109 and tops from 170 to 369; each building is drawn 4 narrower
        // than its step to leave a gap.
        const qreal width = 50 + random.bounded(60);
        const qreal top = 170 + random.bounded(200);
        painter.setBrush(QColor(0x16, 0x1d, 0x33));
        painter.drawRect(QRectF(x, top, width - 4, 500 - top));
        for (qreal wy = top + 12; wy < 480; wy += 22) {
            for (qreal wx = x + 8; wx < x + width - 16; wx += 16) {
                // About one window in three is lit.
                if (random.bounded(3) == 0)
                    painter.fillRect(QRectF(wx, wy, 7, 10), QColor(0xf7, 0xd7, 0x7c));
            }
        }
        x += width;
    }
    return image;
}

} // namespace

// The extension of each name later decides the format the picture is saved in.
std::vector<SampleScene> drawSampleScenes()
{
    return {{QStringLiteral("Harbour at dusk.jpg"), harbourAtDusk()},
            {QStringLiteral("Mountain lake.jpg"), mountainLake()},
            {QStringLiteral("Garden tulips.png"), gardenTulips()},
            {QStringLiteral("City skyline.png"), citySkyline()}};
}
