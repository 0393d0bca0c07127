// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/SvgCanvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

namespace {

// A length or coordinate to a hundredth of a pixel, without trailing zeros.
QString Number(double value) {
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Point(QPointF point) { return Number(point.x()) + QLatin1Char(',') + Number(point.y()); }

// `name` in the colour, and its opacity beside it when it is not opaque.
void AddColour(QXmlStreamAttributes& attributes, const QString& name, const QColor& colour) {
    attributes.append(name, colour.name());
    if (colour.alpha() < 255)
        attributes.append(name + QStringLiteral("-opacity"), Number(colour.alphaF()));
}

QString CapName(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::SquareCap:
        return QStringLiteral("square");
    case Qt::RoundCap:
        return QStringLiteral("round");
    default:
        return QString(); // flat: the default of SVG
    }
}

QString JoinName(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::BevelJoin:
        return QStringLiteral("bevel");
    case Qt::RoundJoin:
        return QStringLiteral("round");
    default:
        return QString(); // miter: the default of SVG
    }
}

QString Family(const QFont& font) {
    QString family = QFontInfo(font).family();
    family.remove(QLatin1Char('\'')).remove(QLatin1Char('\\'));
    return QLatin1Char('\'') + family + QStringLiteral("', sans-serif");
}

// The text without the characters XML cannot hold (control characters but tab and line breaks,
// lone surrogates, U+FFFE and U+FFFF).
QString XmlChars(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k].unicode();
        if (QChar::isHighSurrogate(unit) && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
            kept += text.mid(k++, 2);
            continue;
        }
        const bool allowed = unit == u'\t' || unit == u'\n' || unit == u'\r' ||
                             (unit >= 0x20 && !QChar::isSurrogate(unit) && unit < 0xFFFE);
        if (allowed)
            kept += QChar(unit);
    }
    return kept;
}

} // namespace

SvgCanvas::SvgCanvas(QIODevice* device, QSize page, const QString& title,
                     const QString& description)
    : xml_(device), now_{QPen(Qt::black), QBrush(), QFont(), 0} {
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(1);
    xml_.writeStartDocument();
    xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml_.writeStartElement(QStringLiteral("svg"));
    xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml_.writeAttribute(QStringLiteral("width"), QString::number(page.width()));
    xml_.writeAttribute(QStringLiteral("height"), QString::number(page.height()));
    xml_.writeAttribute(QStringLiteral("viewBox"),
                        QStringLiteral("0 0 %1 %2").arg(page.width()).arg(page.height()));
    xml_.writeTextElement(QStringLiteral("title"), XmlChars(title));
    xml_.writeTextElement(QStringLiteral("desc"), XmlChars(description));
}

void SvgCanvas::Finish() {
    while (!saved_.empty())
        Restore();
    EndStyle();
    for (; now_.groups > 0; --now_.groups)
        xml_.writeEndElement();
    xml_.writeEndDocument();
}

void SvgCanvas::SetPen(const QPen& pen) { now_.pen = pen; }

void SvgCanvas::SetBrush(const QBrush& brush) { now_.brush = brush; }

void SvgCanvas::SetFont(const QFont& font) { now_.font = font; }

void SvgCanvas::Save() {
    saved_.push_back(now_);
    now_.groups = 0;
}

void SvgCanvas::Restore() {
    EndStyle();
    for (; now_.groups > 0; --now_.groups)
        xml_.writeEndElement();
    now_ = saved_.back();
    saved_.pop_back();
}

void SvgCanvas::Clip(const QRectF& rect) {
    EndStyle();
    const QString id = QStringLiteral("clip%1").arg(++clips_);
    xml_.writeStartElement(QStringLiteral("clipPath"));
    xml_.writeAttribute(QStringLiteral("id"), id);
    RectElement(rect, 0);
    xml_.writeEndElement();
    OpenGroup(QStringLiteral("clip-path"), QStringLiteral("url(#%1)").arg(id));
}

void SvgCanvas::Translate(QPointF by) {
    EndStyle();
    OpenGroup(QStringLiteral("transform"),
              QStringLiteral("translate(%1 %2)").arg(Number(by.x()), Number(by.y())));
}

void SvgCanvas::Lines(const QLineF* lines, size_t count) {
    if (count == 0)
        return;
    QXmlStreamAttributes style = Stroke();
    style.append(QStringLiteral("fill"), QStringLiteral("none"));
    InStyle(style);
    for (size_t k = 0; k < count; ++k) {
        xml_.writeEmptyElement(QStringLiteral("polyline"));
        xml_.writeAttribute(QStringLiteral("points"),
                            Point(lines[k].p1()) + QLatin1Char(' ') + Point(lines[k].p2()));
    }
}

void SvgCanvas::Polygon(const QPointF* points, size_t count) {
    InStyle(Shape());
    Path(points, count, true);
}

void SvgCanvas::Polyline(const QPointF* points, size_t count) {
    QXmlStreamAttributes style = Stroke();
    style.append(QStringLiteral("fill"), QStringLiteral("none"));
    InStyle(style);
    Path(points, count, false);
}

void SvgCanvas::Ellipse(QPointF centre, double radius) {
    InStyle(Shape());
    xml_.writeEmptyElement(QStringLiteral("circle"));
    xml_.writeAttribute(QStringLiteral("cx"), Number(centre.x()));
    xml_.writeAttribute(QStringLiteral("cy"), Number(centre.y()));
    xml_.writeAttribute(QStringLiteral("r"), Number(radius));
}

void SvgCanvas::Rect(const QRectF& rect, double radius) {
    InStyle(Shape());
    RectElement(rect, radius);
}

void SvgCanvas::RectElement(const QRectF& rect, double radius) {
    xml_.writeEmptyElement(QStringLiteral("rect"));
    xml_.writeAttribute(QStringLiteral("x"), Number(rect.x()));
    xml_.writeAttribute(QStringLiteral("y"), Number(rect.y()));
    xml_.writeAttribute(QStringLiteral("width"), Number(rect.width()));
    xml_.writeAttribute(QStringLiteral("height"), Number(rect.height()));
    if (radius > 0)
        xml_.writeAttribute(QStringLiteral("rx"), Number(radius));
}

void SvgCanvas::Fill(const QRectF& rect, const QColor& colour) {
    QXmlStreamAttributes style;
    AddColour(style, QStringLiteral("fill"), colour);
    style.append(QStringLiteral("stroke"), QStringLiteral("none"));
    InStyle(style);
    RectElement(rect, 0);
}

void SvgCanvas::Text(const QRectF& box, Qt::Alignment alignment, const QString& text) {
    const QFont& font = now_.font;
    QXmlStreamAttributes style;
    AddColour(style, QStringLiteral("fill"), now_.pen.color());
    style.append(QStringLiteral("stroke"), QStringLiteral("none"));
    style.append(QStringLiteral("font-family"), Family(font));
    style.append(
        QStringLiteral("font-size"),
        QString::number(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize()));
    if (font.bold())
        style.append(QStringLiteral("font-weight"), QStringLiteral("bold"));
    if (font.italic())
        style.append(QStringLiteral("font-style"), QStringLiteral("italic"));
    InStyle(style);
    // The baseline where the painter puts it: the line's ascent and descent centred in the box.
    const QFontMetricsF metrics(font);
    const double baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    const bool centred = alignment & Qt::AlignHCenter;
    xml_.writeStartElement(QStringLiteral("text"));
    xml_.writeAttribute(QStringLiteral("x"), Number(centred ? box.center().x() : box.left()));
    xml_.writeAttribute(QStringLiteral("y"), Number(baseline));
    if (centred)
        xml_.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
    xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml_.writeCharacters(XmlChars(text));
    xml_.writeEndElement();
}

void SvgCanvas::InStyle(const QXmlStreamAttributes& style) {
    if (style_ == style)
        return;
    EndStyle();
    xml_.writeStartElement(QStringLiteral("g"));
    xml_.writeAttributes(style);
    style_ = style;
}

void SvgCanvas::EndStyle() {
    if (!style_)
        return;
    xml_.writeEndElement();
    style_.reset();
}

void SvgCanvas::OpenGroup(const QString& name, const QString& value) {
    xml_.writeStartElement(QStringLiteral("g"));
    xml_.writeAttribute(name, value);
    ++now_.groups;
}

QXmlStreamAttributes SvgCanvas::Stroke() const {
    const QPen& pen = now_.pen;
    QXmlStreamAttributes style;
    if (pen.style() == Qt::NoPen) {
        style.append(QStringLiteral("stroke"), QStringLiteral("none"));
        return style;
    }
    AddColour(style, QStringLiteral("stroke"), pen.color());
    const double width = pen.widthF() > 0 ? pen.widthF() : 1;
    style.append(QStringLiteral("stroke-width"), Number(width));
    if (const QString cap = CapName(pen.capStyle()); !cap.isEmpty())
        style.append(QStringLiteral("stroke-linecap"), cap);
    if (const QString join = JoinName(pen.joinStyle()); !join.isEmpty())
        style.append(QStringLiteral("stroke-linejoin"), join);
    if (pen.style() != Qt::SolidLine) {
        // A pen's dashes are in widths of the pen, an SVG's in pixels.
        QStringList dashes;
        for (const double dash : pen.dashPattern())
            dashes << Number(dash * width);
        style.append(QStringLiteral("stroke-dasharray"), dashes.join(QLatin1Char(' ')));
    }
    return style;
}

QXmlStreamAttributes SvgCanvas::Shape() const {
    QXmlStreamAttributes style = Stroke();
    if (now_.brush.style() == Qt::NoBrush)
        style.append(QStringLiteral("fill"), QStringLiteral("none"));
    else
        AddColour(style, QStringLiteral("fill"), now_.brush.color());
    return style;
}

void SvgCanvas::Path(const QPointF* points, size_t count, bool closed) {
    if (count == 0)
        return;
    QString path = QLatin1Char('M') + Point(points[0]);
    for (size_t k = 1; k < count; ++k)
        path += QStringLiteral(" L") + Point(points[k]);
    if (closed)
        path += QStringLiteral(" Z");
    xml_.writeEmptyElement(QStringLiteral("path"));
    xml_.writeAttribute(QStringLiteral("d"), path);
}
