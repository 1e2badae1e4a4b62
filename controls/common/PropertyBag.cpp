/*
 * Keeps a control's settings as an ordered list of key and value pairs and turns that list into a
 * binary stream or JSON text and back. Lookups, writes and removals all go through one linear,
 * case-insensitive search, and because writing replaces a match, a key is held at most once. Both
 * loaders fill a temporary bag through the same write path and move it over this one at the end,
 * so a failed load leaves the present settings as they were.
 */
#include "PropertyBag.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>

namespace vel {

qsizetype PropertyBag::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant PropertyBag::Read(const QString& key) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? QVariant() : entries_[i].second;
}

// A known key keeps its place and its first spelling; only the value changes. Writing "Text" and
// then "TEXT" leaves one entry, still spelled "Text", with the second value.
void PropertyBag::Write(const QString& key, const QVariant& value)
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        entries_.append({key, value});
    else
        entries_[i].second = value;
}

bool PropertyBag::Contains(const QString& key) const
{
    return indexOf(key) >= 0;
}

void PropertyBag::Remove(const QString& key)
{
    const qsizetype i = indexOf(key);
    if (i >= 0)
        entries_.removeAt(i);
}

QStringList PropertyBag::Keys() const
{
    QStringList keys;
    for (const auto& e : entries_)
        keys << e.first;
    return keys;
}

// The count goes first because Load reads it to know how many pairs follow; the two must change
// together.
void PropertyBag::Save(QDataStream& out) const
{
    out << static_cast<qint32>(entries_.size());
    for (const auto& e : entries_)
        out << e.first << e.second;
}

bool PropertyBag::Load(QDataStream& in)
{
    qint32 n = 0;
    in >> n;
    // A negative count is refused here; a count of zero is valid and gives an empty bag.
    if (in.status() != QDataStream::Ok || n < 0)
        return false;
    PropertyBag loaded;
    for (qint32 i = 0; i < n; ++i) {
        QString key;
        QVariant value;
        in >> key >> value;
        if (in.status() != QDataStream::Ok)
            return false;
        // Going through Write means that a key repeated in the stream ends up as one entry with
        // the last value.
        loaded.Write(key, value);
    }
    *this = std::move(loaded);
    return true;
}

namespace {

// The "type" tag tells fromJsonEntry how to rebuild the value, so a tag added here needs its
// branch there.
QJsonObject toJsonEntry(const QString& key, const QVariant& v)
{
    QJsonObject o;
    o["key"] = key;
    switch (v.typeId()) {
    case QMetaType::Bool:
        o["type"] = "bool";
        o["value"] = v.toBool();
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        o["type"] = "int";
        // JSON numbers are doubles, which hold whole numbers exactly up to 2^53.
        o["value"] = static_cast<double>(v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        o["type"] = "double";
        o["value"] = v.toDouble();
        break;
    case QMetaType::QString:
        o["type"] = "string";
        o["value"] = v.toString();
        break;
    case QMetaType::QFont:
        o["type"] = "font";
        o["value"] = v.value<QFont>().toString();
        break;
    // Pixmaps and images share one tag, so an image comes back as a QPixmap.
    case QMetaType::QPixmap:
    case QMetaType::QImage: {
        const QImage img = v.typeId() == QMetaType::QPixmap ? v.value<QPixmap>().toImage()
                                                             : v.value<QImage>();
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        o["type"] = "picture";
        o["value"] = QString::fromLatin1(png.toBase64());
        break;
    }
    default:
        if (!v.isValid()) {
            // No "value" is written for an invalid variant; reading "none" matches no branch and
            // gives an invalid variant again.
            o["type"] = "none";
        } else {
            o["type"] = "string";
            o["value"] = v.toString();
        }
        break;
    }
    return o;
}

// An unknown or absent tag gives an invalid QVariant. A missing "value" gives the type's blank,
// such as false, 0 or empty text.
QVariant fromJsonEntry(const QJsonObject& o)
{
    const QString type = o["type"].toString();
    const QJsonValue value = o["value"];
    if (type == "bool")
        return value.toBool();
    if (type == "int")
        return static_cast<qint32>(value.toDouble());
    if (type == "double")
        return value.toDouble();
    if (type == "string")
        return value.toString();
    if (type == "font") {
        QFont f;
        f.fromString(value.toString());
        return f;
    }
    if (type == "picture") {
        QImage img;
        img.loadFromData(QByteArray::fromBase64(value.toString().toLatin1()), "PNG");
        return QPixmap::fromImage(img);
    }
    return QVariant();
}

} // namespace

QByteArray PropertyBag::ToJson() const
{
    QJsonArray arr;
    for (const auto& e : entries_)
        arr.append(toJsonEntry(e.first, e.second));
    return QJsonDocument(arr).toJson(QJsonDocument::Indented);
}

bool PropertyBag::FromJson(const QByteArray& json)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray())
        return false;
    PropertyBag loaded;
    for (const QJsonValue& item : doc.array()) {
        if (!item.isObject())
            return false;
        const QJsonObject o = item.toObject();
        loaded.Write(o["key"].toString(), fromJsonEntry(o));
    }
    *this = std::move(loaded);
    return true;
}

// Order counts: two bags with the same settings first written in a different order are unequal.
// Key spelling may differ in case.
bool operator==(const PropertyBag& a, const PropertyBag& b)
{
    if (a.entries_.size() != b.entries_.size())
        return false;
    for (qsizetype i = 0; i < a.entries_.size(); ++i) {
        if (a.entries_[i].first.compare(b.entries_[i].first, Qt::CaseInsensitive) != 0)
            return false;
        if (a.entries_[i].second != b.entries_[i].second)
            return false;
    }
    return true;
}

} // namespace vel
