/*
 * Covers three supports the controls rely on: errors with a number, source and description, a
 * keyed store for property values, and a registry that builds widgets by class name. The error
 * tests follow a failure from a procedure body to the caller or to an installed handler. The store
 * is checked in memory and through its binary and JSON forms, and it is also what the registry
 * hands to a factory to restore a widget. The error handler and the registry are shared state, so
 * changes made to them outlast the call that makes them.
 */
#include "PropertyBag.h"
#include "VelError.h"
#include "VelRegistry.h"

#include <QBuffer>
#include <QDataStream>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vel;

TEST(VelErrorTest, NumbersSourcesAndDescriptions)
{
    const VelError refused = InvalidPropertyValue("VelCheckButton", "CheckStyle");
    EXPECT_EQ(refused.Number, 380);
    EXPECT_EQ(refused.Source, "VelLibrary.VelCheckButton.CheckStyle");

    const VelError failed = FamilyError("VelCheckButton", "rfAllPaint", "F1");
    // The code has its top bit set, so it is negative as a qint32 and the unsigned literal needs
    // the cast to compare equal.
    EXPECT_EQ(failed.Number, static_cast<qint32>(0x80040064u));
    EXPECT_EQ(failed.Source, "VelLibrary.VelCheckButton.rfAllPaint");
    EXPECT_EQ(failed.Description, "VelCheckButton Error(F1)");
    EXPECT_STREQ(failed.what(), "VelCheckButton Error(F1)");
}

TEST(VelErrorTest, ProcedureFailureIsRaisedAgainWithItsOwnCode)
{
    // A failure inside a routine called by a procedure comes out as the
    // procedure's error.
    try {
        // The outer procedure replaces whatever leaves the inner one, so F2 and rfDrawIcon are
        // lost and the caller sees F1 from rfAllPaint.
        RunProcedure("VelLabel", "rfAllPaint", "F1", [] {
            RunProcedure("VelLabel", "rfDrawIcon", "F2", [] { throw std::runtime_error("x"); });
        });
        FAIL() << "no error raised";
    } catch (const VelError& e) {
        EXPECT_EQ(e.Source, "VelLibrary.VelLabel.rfAllPaint");
        EXPECT_EQ(e.Description, "VelLabel Error(F1)");
    }
    int ran = 0;
    RunProcedure("VelLabel", "rfAllPaint", "F1", [&] { ++ran; });
    EXPECT_EQ(ran, 1);

    // The seam fails the named procedure once, before its body runs.
    FailNextProcedure("VelLibrary.VelLabel.rfGetIconWH");
    RunProcedure("VelLabel", "rfAllPaint", "F1", [&] { ++ran; }); // another one: runs
    EXPECT_THROW(RunProcedure("VelLabel", "rfGetIconWH", "F3", [&] { ++ran; }), VelError);
    RunProcedure("VelLabel", "rfGetIconWH", "F3", [&] { ++ran; }); // only once
    // The count goes from 1 to 2 with the unrelated procedure, stays at 2 when the named one fails
    // before its body, and reaches 3 on the repeat.
    EXPECT_EQ(ran, 3);
}

TEST(VelErrorTest, ReportErrorGoesToTheInstalledHandler)
{
    QList<VelError> seen;
    ErrorHandler previous = SetErrorHandler([&](const VelError& e) { seen << e; });
    ReportError(FamilyError("VelLabel", "UserControl_MouseMove", "E3"));
    // The installed handler captures the local list by reference, so the previous one must be back
    // before the list goes out of scope.
    SetErrorHandler(previous);
    ReportError(FamilyError("VelLabel", "x", "E9")); // back to the old handler
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].Description, "VelLabel Error(E3)");
}

TEST(PropertyBagTest, KeysAreCaseInsensitiveAndMissingKeysAreEmpty)
{
    PropertyBag bag;
    bag.Write("TextColor", 255);
    bag.Write("Text", QString::fromUtf8("확인"));
    bag.Write("textcolor", 128); // same key
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Read("TEXTCOLOR").toInt(), 128);
    // Rewriting under another spelling replaces the value but keeps the first spelling and its
    // place in the order.
    EXPECT_EQ(bag.Keys(), (QStringList{"TextColor", "Text"}));
    const QVariant missing = bag.Read("CbTextMargin");
    EXPECT_FALSE(missing.isValid());
    EXPECT_EQ(missing.toInt(), 0);
    EXPECT_FALSE(missing.toBool());
    EXPECT_TRUE(missing.toString().isEmpty());
    bag.Remove("text");
    EXPECT_FALSE(bag.Contains("Text"));
}

TEST(PropertyBagTest, BinaryAndJsonFormsRoundTrip)
{
    PropertyBag bag;
    bag.Write("TextFont", QFont("Arial", 9, QFont::Bold));
    // This is 0x8000000F read as a signed number, so both stored forms must keep the sign and the
    // full 32 bits.
    bag.Write("BackColor", -2147483633);
    bag.Write("Value", true);
    bag.Write("Text", QString::fromUtf8("보안항목"));
    bag.Write("ToolTipOpacity", 50);
    QPixmap pic(4, 4);
    pic.fill(Qt::green);
    bag.Write("MouseIcon", pic);
    // An invalid value must come back invalid and must not make the key lists differ after
    // loading.
    bag.Write("Icon", QVariant());

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        bag.Save(out);
    }
    PropertyBag fromBinary;
    {
        QDataStream in(bytes);
        ASSERT_TRUE(fromBinary.Load(in));
    }
    PropertyBag fromJson;
    ASSERT_TRUE(fromJson.FromJson(bag.ToJson()));

    for (const PropertyBag* b : {&fromBinary, &fromJson}) {
        EXPECT_EQ(b->Keys(), bag.Keys());
        EXPECT_EQ(b->Read("textfont").value<QFont>().family(), "Arial");
        EXPECT_TRUE(b->Read("textfont").value<QFont>().bold());
        EXPECT_EQ(b->Read("BackColor").toInt(), -2147483633);
        EXPECT_TRUE(b->Read("Value").toBool());
        EXPECT_EQ(b->Read("Text").toString(), QString::fromUtf8("보안항목"));
        EXPECT_EQ(b->Read("ToolTipOpacity").toInt(), 50);
        EXPECT_EQ(b->Read("MouseIcon").value<QPixmap>().toImage().pixelColor(1, 1), QColor(Qt::green));
        EXPECT_FALSE(b->Read("Icon").isValid());
    }
    PropertyBag broken;
    EXPECT_FALSE(broken.FromJson("{not json"));
    // Half the stream ends partway through the data. Load must therefore not touch the existing
    // entries until reading has succeeded, or the entry written below would be lost.
    QByteArray truncated = bytes.left(bytes.size() / 2);
    QDataStream in(truncated);
    broken.Write("keep", 1);
    EXPECT_FALSE(broken.Load(in));
    EXPECT_EQ(broken.Read("keep").toInt(), 1) << "a failed load leaves the bag as it was";
}

TEST(ControlRegistryTest, CreatesRegisteredClassesWithTheirSettings)
{
    auto& reg = ControlRegistry::instance();
    // The registration is not undone here and the registry is shared, so this name must not be
    // registered elsewhere, or the first check fails.
    const QString cls = "VelLibrary_TestOnly.Probe";
    EXPECT_FALSE(reg.isRegistered(cls));
    EXPECT_EQ(reg.create(cls, nullptr), nullptr);
    reg.registerClass(cls, [](QWidget* parent, const PropertyBag* settings) {
        auto* w = new QWidget(parent);
        // A null settings pointer means a new widget; otherwise the stored properties are applied.
        // The parent passed on by the registry owns the result, so the test deletes nothing.
        w->setObjectName(settings ? settings->Read("Text").toString() : QStringLiteral("new"));
        return w;
    });
    EXPECT_TRUE(reg.isRegistered(cls));
    QWidget parent;
    QWidget* fresh = reg.create(cls, &parent);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->parent(), &parent);
    EXPECT_EQ(fresh->objectName(), "new");
    PropertyBag bag;
    bag.Write("text", "stored");
    EXPECT_EQ(reg.create(cls, &parent, &bag)->objectName(), "stored");
    EXPECT_EQ(reg.create("NotAClassName", &parent), nullptr);
}
