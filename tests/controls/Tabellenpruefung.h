/*
 * Walks the rows of a control's dispatch table and holds them against the Qt meta object of its
 * class. Each row's own keys are also fed back through the table's search functions, which must
 * return that same row. Mismatches are reported as gtest failures, so it has to be called from a
 * test.
 */
#pragma once
// Checks a control's dispatch table against its class: every row names a member of the kind it
// claims, accessors of one property share one id, and every event names a signal.

#include <map>
#include <string>

#include <QMetaMethod>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include "controls/host/Steuerelement.h"

namespace testhilfe {

inline void PruefeTabelle(const steuerung::Steuerelement& steuer)
{
    using steuerung::Art;
    const QMetaObject* mo = steuer.metaObject();
    const steuerung::DispatchTabelle& t = steuer.Tabelle();
    std::map<std::string, int32_t> idVonName;
    for (const auto& e : t.mitglieder) {
        SCOPED_TRACE(e.name);
        // emplace keeps the id already stored for a name, so a later accessor is compared with the
        // first one's id.
        const auto [it, neu] = idVonName.emplace(QString::fromUtf8(e.name).toLower().toStdString(), e.id);
        EXPECT_EQ(it->second, e.id) << "every accessor of a member has the member's id";
        const int p = mo->indexOfProperty(e.member);
        bool methode = false;
        for (int i = 0; i < mo->methodCount(); ++i)
            if (mo->method(i).name() == e.member && mo->method(i).methodType() != QMetaMethod::Signal)
                methode = true;
        switch (e.art) {
        case Art::Methode:
            EXPECT_TRUE(methode) << "no invokable " << e.member;
            break;
        case Art::Get:
            EXPECT_TRUE((p >= 0 && mo->property(p).isReadable()) || methode);
            break;
        case Art::Let:
        case Art::Set:
            // A failed ASSERT leaves this function, so property(p) is not asked with −1, but the
            // remaining rows and the events then go unchecked.
            ASSERT_GE(p, 0);
            EXPECT_TRUE(mo->property(p).isWritable());
            break;
        }
        EXPECT_EQ(t.Suche(QString::fromUtf8(e.name).toLower(), e.art), &e) << "names compare without case";
        EXPECT_EQ(t.Suche(e.id, e.art), &e);
    }
    for (const auto& e : t.ereignisse) {
        EXPECT_GE(mo->indexOfSignal(e.signal), 0) << e.name;
        EXPECT_EQ(t.SucheEreignis(e.id), &e);
    }
}

}  // namespace testhilfe
