#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vel {

// The design settings of one control on a window: key -> value, kept in the
// order the keys were first written. Keys compare case-insensitively. Reading
// a missing key gives an invalid QVariant, so the caller gets 0, empty text or
// false from it (never the property's default for a new control).
class PropertyBag {
public:
    QVariant Read(const QString& key) const;
    void Write(const QString& key, const QVariant& value);
    bool Contains(const QString& key) const;
    void Remove(const QString& key);
    void Clear() { entries_.clear(); }

    // The stored keys, in the order they were first written.
    QStringList Keys() const;
    int Count() const { return static_cast<int>(entries_.size()); }
    const QList<QPair<QString, QVariant>>& Entries() const { return entries_; }

    // Binary form (QDataStream): keys and QVariant values in order.
    void Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    // Text form: a JSON array of {"key", "type", "value"} objects, so a
    // window's settings can be kept as readable data. Fonts are kept in their
    // QFont::toString form, pictures as base64 PNG.
    QByteArray ToJson() const;
    bool FromJson(const QByteArray& json);

    friend bool operator==(const PropertyBag& a, const PropertyBag& b);

private:
    qsizetype indexOf(const QString& key) const;
    QList<QPair<QString, QVariant>> entries_;
};

} // namespace vel
