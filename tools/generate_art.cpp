// Generates Tidewell's bitmaps and icons into a resource folder.
//
//   generate_art <res-dir>
//
// Everything is drawn procedurally with QtGui and a fixed random seed, so
// running it twice gives byte-identical files.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double smoothstep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

struct Rgb {
    double r, g, b;
};

Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(const Rgb &c, double f) { return {c.r * f, c.g * f, c.b * f}; }

QRgb toQRgb(const Rgb &c)
{
    auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// Signed distance from point (px, py) to a rounded rectangle; negative inside.
double roundedRectDistance(double px, double py, const QRectF &rect, double radius)
{
    const double qx = std::abs(px - rect.center().x()) - rect.width() / 2.0 + radius;
    const double qy = std::abs(py - rect.center().y()) - rect.height() / 2.0 + radius;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// Smooth value noise on a lattice that wraps around, so the field tiles.
class PeriodicNoise
{
public:
    PeriodicNoise(int cellsX, int cellsY, QRandomGenerator &rng)
        : m_cellsX(cellsX), m_cellsY(cellsY), m_values(size_t(cellsX) * size_t(cellsY))
    {
        for (double &v : m_values)
            v = rng.generateDouble() * 2.0 - 1.0;
    }

    // u and v are in lattice units: [0, cellsX) x [0, cellsY).
    double at(double u, double v) const
    {
        const int x0 = int(std::floor(u));
        const int y0 = int(std::floor(v));
        const double fx = smoothstep(0.0, 1.0, u - x0);
        const double fy = smoothstep(0.0, 1.0, v - y0);
        const double top = lerp(value(x0, y0), value(x0 + 1, y0), fx);
        const double bottom = lerp(value(x0, y0 + 1), value(x0 + 1, y0 + 1), fx);
        return lerp(top, bottom, fy);
    }

private:
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }

    double value(int x, int y) const
    {
        const int wx = ((x % m_cellsX) + m_cellsX) % m_cellsX;
        const int wy = ((y % m_cellsY) + m_cellsY) % m_cellsY;
        return m_values[size_t(wy) * size_t(m_cellsX) + size_t(wx)];
    }

    int m_cellsX;
    int m_cellsY;
    std::vector<double> m_values;
};

// One full period of a sine between x0 and x1, starting upwards.
QPainterPath sineWave(double x0, double x1, double centreY, double amplitude)
{
    QPainterPath path;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF point(x0 + (x1 - x0) * t, centreY - amplitude * std::sin(t * 2.0 * kPi));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

QImage transparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << "wrote " << path << " (" << image.width() << 'x' << image.height()
                        << ")\n";
    return true;
}

// Qt writes images without an alpha channel as uncompressed 24-bit BMPs with
// a 40-byte header; converting to RGB32 first guarantees that path.
bool saveBmp24(const QImage &image, const QString &path)
{
    return save(image.convertToFormat(QImage::Format_RGB32), path);
}

// ---------------------------------------------------------------------------
// Calendar skin: res/Image.bmp
// ---------------------------------------------------------------------------

// Pixels of this colour are cut out of the window at run time.
const QRgb kSkinKeyColour = qRgb(115, 107, 66);

QImage calendarSkin(QRandomGenerator &rng)
{
    const int width = 310;
    const int height = 226;
    const QRectF card(1.0, 1.0, width - 2.0, height - 2.0);
    const double radius = 14.0;

    const Rgb bodyTop{34, 45, 57};
    const Rgb bodyBottom{26, 35, 45};
    const Rgb header{40, 53, 69};
    const Rgb rimTop{104, 124, 146};
    const Rgb rimBottom{62, 76, 92};
    const Rgb headerShadow{19, 25, 33};
    const Rgb headerHighlight{50, 63, 79};
    const Rgb accent{66, 82, 100};

    const int headerBottom = 28;  // the month caption sits in y = 5..25
    const int separatorY = 55;    // between the weekday labels and week one
    const double tideY = 213.0;   // footer motif, below the last week row

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kSkinKeyColour);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A hard, unantialiased outline: every pixel is either key colour
            // or card, so no olive fringe can appear around the window.
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double depth = -roundedRectDistance(px, py, card, radius);
            if (depth < 0.0)
                continue;

            const double down = py / height;
            Rgb c = y < headerBottom ? header : mix(bodyTop, bodyBottom, down);
            if (y == headerBottom)
                c = headerShadow;
            else if (y == headerBottom + 1)
                c = headerHighlight;

            // A faint separator that fades out before reaching the rim.
            if (y == separatorY) {
                const double fade = smoothstep(8.0, 40.0, std::min(px, width - px));
                c = mix(c, accent, 0.55 * fade);
            }

            // A gentle tide line in the footer, echoing the logo.
            const double wave = tideY + 2.6 * std::sin(px / width * 2.0 * kPi * 3.0);
            const double waveFade = smoothstep(16.0, 70.0, std::min(px, width - px));
            c = mix(c, accent, 0.5 * waveFade * clamp01(1.0 - std::abs(py - wave) / 0.9));

            // Paper grain, kept well below what would disturb the texts.
            const double grain = 1.0 + (rng.generateDouble() - 0.5) * 0.05;
            c = scaled(c, grain);

            // Inner shading darkens towards the edge, then a light rim
            // (brighter at the top, as if lit from above) gives a soft edge.
            c = scaled(c, 0.78 + 0.22 * smoothstep(0.0, 12.0, depth));
            const Rgb rim = mix(rimTop, rimBottom, down);
            c = mix(c, rim, clamp01(1.6 - depth));

            image.setPixel(x, y, toQRgb(c));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Logo: a tear-off calendar page with a tide wave
// ---------------------------------------------------------------------------

const QColor kSlate(30, 40, 51);
const QColor kSlateEdge(92, 110, 130);
const QColor kBandRed(214, 52, 48);
const QColor kBandRedDark(150, 30, 28);
const QColor kTide(64, 210, 170);
const QColor kRingMetal(200, 206, 214);
const QColor kRingShadow(70, 78, 88);

// Drawn on a 32-unit grid and scaled, so that the larger icons keep the 32 px design.
QImage logo(int size)
{
    QImage image = transparentImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const QRectF page(3.0, 5.0, 26.0, 25.0);
    QPainterPath pagePath;
    pagePath.addRoundedRect(page, 3.5, 3.5);

    p.fillPath(pagePath, kSlate);

    // Red top band, clipped to the page so it follows the rounded corners.
    p.save();
    p.setClipPath(pagePath);
    QLinearGradient band(0, 5, 0, 13);
    band.setColorAt(0.0, kBandRed.lighter(112));
    band.setColorAt(1.0, kBandRed);
    p.fillRect(QRectF(3.0, 5.0, 26.0, 8.0), band);
    p.fillRect(QRectF(3.0, 13.0, 26.0, 1.0), kBandRedDark);
    p.restore();

    p.setPen(QPen(kSlateEdge, 1.0));
    p.drawPath(pagePath);

    // Two stylised waves, the upper one brighter.
    p.setPen(QPen(kTide, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sineWave(7.0, 25.0, 19.0, 2.6));
    p.setPen(QPen(kTide.darker(150), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sineWave(7.0, 25.0, 24.8, 2.2));

    // Rings: a dark hole in the band with a metal loop rising above the page.
    for (double cx : {10.5, 21.5}) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRingShadow.darker(160));
        p.drawEllipse(QPointF(cx, 8.5), 2.0, 2.0);
        p.setBrush(kRingMetal);
        p.drawRoundedRect(QRectF(cx - 1.0, 1.5, 2.0, 7.5), 1.0, 1.0);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRect(QRectF(cx - 1.0, 2.5, 0.8, 5.0));
    }
    return image;
}

// SVG path data of a painter path made of straight segments.
QString svgPathData(const QPainterPath &path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        data += QString::asprintf("%s%s%.3f,%.3f", i == 0 ? "" : " ", e.isMoveTo() ? "M" : "L",
                                  e.x, e.y);
    }
    return data;
}

// The same logo as scalable vector graphics: the shapes, colours and 32-unit grid of logo().
QString logoSvg()
{
    const auto colour = [](const QColor &c) { return c.name(); };
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
           "viewBox=\"0 0 32 32\">\n"
        << "  <defs>\n"
        << "    <clipPath id=\"page\"><rect x=\"3\" y=\"5\" width=\"26\" height=\"25\" "
           "rx=\"3.5\"/></clipPath>\n"
        << "    <linearGradient id=\"band\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"5\" "
           "x2=\"0\" y2=\"13\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << colour(kBandRed.lighter(112)) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << colour(kBandRed) << "\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n"
        << "  <rect x=\"3\" y=\"5\" width=\"26\" height=\"25\" rx=\"3.5\" fill=\""
        << colour(kSlate) << "\"/>\n"
        << "  <g clip-path=\"url(#page)\">\n"
        << "    <rect x=\"3\" y=\"5\" width=\"26\" height=\"8\" fill=\"url(#band)\"/>\n"
        << "    <rect x=\"3\" y=\"13\" width=\"26\" height=\"1\" fill=\""
        << colour(kBandRedDark) << "\"/>\n"
        << "  </g>\n"
        << "  <rect x=\"3\" y=\"5\" width=\"26\" height=\"25\" rx=\"3.5\" fill=\"none\" "
           "stroke=\""
        << colour(kSlateEdge) << "\"/>\n";
    const struct {
        QPainterPath path;
        QColor colour;
        double width;
    } waves[] = {{sineWave(7.0, 25.0, 19.0, 2.6), kTide, 2.4},
                 {sineWave(7.0, 25.0, 24.8, 2.2), kTide.darker(150), 2.0}};
    for (const auto &wave : waves)
        out << "  <path d=\"" << svgPathData(wave.path) << "\" fill=\"none\" stroke=\""
            << colour(wave.colour) << "\" stroke-width=\"" << wave.width
            << "\" stroke-linecap=\"round\"/>\n";
    for (double cx : {10.5, 21.5}) {
        out << "  <circle cx=\"" << cx << "\" cy=\"8.5\" r=\"2\" fill=\""
            << colour(kRingShadow.darker(160)) << "\"/>\n"
            << "  <rect x=\"" << cx - 1.0 << "\" y=\"1.5\" width=\"2\" height=\"7.5\" rx=\"1\" "
               "fill=\""
            << colour(kRingMetal) << "\"/>\n"
            << "  <rect x=\"" << cx - 1.0 << "\" y=\"2.5\" width=\"0.8\" height=\"5\" "
               "fill=\"#ffffff\" fill-opacity=\"" << QString::number(170 / 255.0, 'f', 3)
            << "\"/>\n";
    }
    out << "</svg>\n";
    return svg;
}

bool saveText(const QString &text, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) != text.toUtf8().size()) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << "wrote " << path << '\n';
    return true;
}

// Drawn on the 16 px grid directly, so edges stay crisp at tray size.
QImage logo16()
{
    QImage image = transparentImage(16);
    QPainter p(&image);

    // Page body with one-pixel bevelled corners.
    p.fillRect(QRect(1, 3, 14, 12), kSlate);
    p.fillRect(QRect(2, 14, 12, 1), kSlate);
    p.setPen(kSlateEdge);
    p.drawLine(1, 7, 1, 13);
    p.drawLine(14, 7, 14, 13);
    p.drawLine(2, 14, 13, 14);
    image.setPixel(1, 14, qRgba(0, 0, 0, 0));
    image.setPixel(14, 14, qRgba(0, 0, 0, 0));

    // Red band.
    p.fillRect(QRect(1, 3, 14, 4), kBandRed);
    p.fillRect(QRect(1, 6, 14, 1), kBandRedDark);
    image.setPixel(1, 3, qRgba(0, 0, 0, 0));
    image.setPixel(14, 3, qRgba(0, 0, 0, 0));

    // One wave, about two pixels thick, antialiased only along its curve.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kTide, 1.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sineWave(3.5, 12.5, 10.5, 1.6));
    p.setRenderHint(QPainter::Antialiasing, false);

    // Ring loops rising above the band.
    for (int cx : {4, 10}) {
        p.fillRect(QRect(cx, 1, 2, 4), kRingMetal);
        p.fillRect(QRect(cx, 4, 2, 1), kRingShadow);
        image.setPixel(cx + 1, 1, QColor(kRingMetal.darker(115)).rgba());
    }
    return image;
}

// ---------------------------------------------------------------------------
// Reminder popup: an alarm clock
// ---------------------------------------------------------------------------

QImage reminderIcon()
{
    QImage image = transparentImage(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(16.0, 18.0);
    const QColor bellGold(236, 186, 60);
    const QColor bellGoldDark(160, 112, 24);
    const QColor bodyRed(206, 46, 42);
    const QColor bodyRedDark(120, 24, 22);
    const QColor ink(40, 44, 52);
    const QColor steel(96, 102, 114);  // still visible on dark panels

    // Feet behind the body.
    p.setPen(QPen(steel, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 26.0), QPointF(7.0, 29.5));
    p.drawLine(QPointF(22.5, 26.0), QPointF(25.0, 29.5));

    // Two bells, each a half-disc tilted away from the centre.
    for (int side : {-1, 1}) {
        p.save();
        p.translate(16.0 + side * 8.2, 7.2);
        p.rotate(side * 40.0);
        QPainterPath dome;
        dome.moveTo(-5.0, 1.5);
        dome.arcTo(QRectF(-5.0, -3.5, 10.0, 10.0), 180.0, -180.0);
        dome.closeSubpath();
        QLinearGradient shine(-5, 0, 5, 0);
        shine.setColorAt(0.0, bellGold.lighter(125));
        shine.setColorAt(1.0, bellGold);
        p.setPen(QPen(bellGoldDark, 1.0));
        p.setBrush(shine);
        p.drawPath(dome);
        p.restore();
    }

    // Hammer between the bells.
    p.setPen(QPen(steel, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16.0, 7.0), QPointF(16.0, 4.0));
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawEllipse(QPointF(16.0, 3.5), 1.6, 1.6);

    // Body and face.
    QRadialGradient body(centre - QPointF(3, 3), 14.0);
    body.setColorAt(0.0, bodyRed.lighter(120));
    body.setColorAt(1.0, bodyRed);
    p.setPen(QPen(bodyRedDark, 1.0));
    p.setBrush(body);
    p.drawEllipse(centre, 11.0, 11.0);

    QRadialGradient face(centre - QPointF(2, 2), 10.0);
    face.setColorAt(0.0, QColor(255, 255, 255));
    face.setColorAt(1.0, QColor(226, 230, 236));
    p.setPen(QPen(QColor(150, 40, 36), 0.8));
    p.setBrush(face);
    p.drawEllipse(centre, 8.3, 8.3);

    // Hour ticks at 12, 3, 6 and 9.
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2.0;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * 6.0, centre + dir * 7.6);
    }

    // Hands at ten o'clock: a familiar, uncluttered clock face.
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(-3.6, -2.4));
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0.0, -6.0));
    p.setPen(Qt::NoPen);
    p.setBrush(bodyRed);
    p.drawEllipse(centre, 1.3, 1.3);
    return image;
}

// ---------------------------------------------------------------------------
// "Check Items" dialog: an open ring-bound notebook
// ---------------------------------------------------------------------------

QImage notebookIcon()
{
    QImage image = transparentImage(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor coverRed(198, 40, 40);
    const QColor coverRedDark(116, 20, 20);
    const QColor paper(252, 252, 247);
    const QColor paperEdge(176, 176, 168);
    const QColor rule(140, 174, 222);
    const QColor margin(232, 120, 120);

    // Cover, visible as a frame around the open pages.
    QLinearGradient cover(0, 4, 0, 30);
    cover.setColorAt(0.0, coverRed.lighter(112));
    cover.setColorAt(1.0, coverRed.darker(108));
    p.setPen(QPen(coverRedDark, 1.0));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(1.5, 4.5, 29.0, 24.0), 2.0, 2.0);

    // Pages, with a second sheet peeking out underneath for thickness, and
    // a one-pixel gap between them where the cover shows as the spine.
    for (double left : {3.5, 17.5}) {
        p.setPen(QPen(paperEdge, 1.0));
        p.setBrush(paper.darker(106));
        p.drawRect(QRectF(left, 7.5, 11.0, 19.0));
        p.setBrush(paper);
        p.drawRect(QRectF(left, 6.5, 11.0, 19.0));

        p.setPen(QPen(rule, 1.0));
        for (double y = 10.5; y < 25.0; y += 3.0)
            p.drawLine(QPointF(left + 1.5, y), QPointF(left + 9.5, y));
    }
    p.setPen(QPen(margin, 1.0));
    p.drawLine(QPointF(6.5, 7.5), QPointF(6.5, 24.5));

    // Rings: each loops out of a punched hole, over the spine and into the
    // facing page.
    const QColor ringDark(70, 74, 84);
    const QColor ringLight(214, 218, 226);
    for (double y = 9.0; y < 25.0; y += 4.0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 96));
        p.drawEllipse(QPointF(13.0, y + 0.5), 0.9, 0.9);
        p.drawEllipse(QPointF(19.0, y + 0.5), 0.9, 0.9);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ringDark, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(13.0, y - 1.5, 6.0, 4.0), 0, 180 * 16);
        p.setPen(QPen(ringLight, 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(13.6, y - 1.1, 4.8, 3.0), 30 * 16, 120 * 16);
    }
    return image;
}

// ---------------------------------------------------------------------------
// Dialog background: a tileable beige paper texture
// ---------------------------------------------------------------------------

// Draws short diagonal strokes onto a transparent layer; each stroke is also
// drawn shifted by one tile in every direction so the layer wraps around.
QImage scratchLayer(int width, int height, int count, int minAlpha, int maxAlpha,
                    QRandomGenerator &rng)
{
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);

    for (int i = 0; i < count; ++i) {
        const QPointF start(rng.bounded(double(width)), rng.bounded(double(height)));
        const double length = 18.0 + rng.bounded(70.0);
        // Mostly one diagonal, with the odd stroke across it.
        const double baseAngle = rng.bounded(6) == 0 ? 135.0 : 42.0;
        const double angle = (baseAngle + rng.bounded(14.0) - 7.0) * kPi / 180.0;
        const QPointF end = start + QPointF(std::cos(angle), -std::sin(angle)) * length;
        const int alpha = minAlpha + int(rng.bounded(maxAlpha - minAlpha + 1));
        p.setPen(QPen(QColor(255, 255, 255, alpha), 0.6 + rng.bounded(0.6), Qt::SolidLine,
                      Qt::RoundCap));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                p.drawLine(start + QPointF(dx * width, dy * height),
                           end + QPointF(dx * width, dy * height));
    }
    return layer;
}

QImage dialogBackground(QRandomGenerator &rng)
{
    const int width = 490;
    const int height = 373;

    const PeriodicNoise broad(7, 5, rng);
    const PeriodicNoise medium(24, 18, rng);
    const PeriodicNoise fine(98, 75, rng);
    const QImage light = scratchLayer(width, height, 150, 60, 200, rng);
    const QImage dark = scratchLayer(width, height, 110, 60, 200, rng);

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width;
            const double v = double(y) / height;
            double level = 227.0;
            level += 3.0 * broad.at(u * 7, v * 5);
            level += 2.2 * medium.at(u * 24, v * 18);
            level += 1.6 * fine.at(u * 98, v * 75);
            level += (rng.generateDouble() - 0.5) * 2.4;
            level += 15.0 * qAlpha(light.pixel(x, y)) / 255.0;
            level -= 17.0 * qAlpha(dark.pixel(x, y)) / 255.0;

            // One hue throughout: green and blue follow red at fixed offsets.
            // The rounding remainder nudges green down or blue up by one
            // step, a finer shading that brings the palette near a hundred
            // colours without shifting the hue.
            const int r = std::clamp(int(std::lround(level)), 187, 251);
            const double remainder = level - r;
            const int g = r - 7 - (remainder < -0.17 ? 1 : 0);
            const int b = r - 40 + (remainder > 0.17 ? 1 : 0);
            image.setPixel(x, y, qRgb(r, g, b));
        }
    }
    return image;
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

int main(int argc, char **argv)
{
    // No QGuiApplication: painting on QImage needs no display or fonts.
    if (argc != 2) {
        QTextStream(stderr) << "usage: generate_art <res-dir>\n";
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));

    // One generator per picture, so changing one picture leaves the others
    // byte-for-byte unchanged.
    QRandomGenerator skinRng(0x71de'0001u);
    QRandomGenerator textureRng(0x71de'0002u);

    const QImage texture = dialogBackground(textureRng);
    QTextStream(stdout) << "background.bmp uses " << distinctColours(texture) << " colours\n";

    bool ok = true;
    ok &= saveBmp24(calendarSkin(skinRng), res.filePath("Image.bmp"));
    ok &= saveBmp24(texture, res.filePath("bitmaps/background.bmp"));
    ok &= save(logo16(), res.filePath("icons/tidewell-16.png"));
    for (int size : {32, 48, 128})
        ok &= save(logo(size), res.filePath(QStringLiteral("icons/tidewell-%1.png").arg(size)));
    ok &= saveText(logoSvg(), res.filePath("icons/tidewell.svg"));
    ok &= save(reminderIcon(), res.filePath("icons/reminder.png"));
    ok &= save(notebookIcon(), res.filePath("icons/notebook.png"));
    return ok ? 0 : 1;
}
