#include <random>
#include <string>
#include <vector>

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "pages/Stapelung.h"
#include "ui/QtAnwendung.h"

namespace {

// The stacking of the parent's widgets, from back to front.
std::vector<std::string> namen(const QWidget& eltern)
{
    std::vector<std::string> folge;
    for (const QObject* kind : eltern.children())
        if (kind->isWidgetType())
            folge.push_back(kind->objectName().toStdString());
    return folge;
}

}  // namespace

// Bringing controls to the front in one step leaves the stacking that raising them one by one
// leaves: repeated and missing entries, siblings that are no widgets, controls already in place.
TEST(BringeNachVorne, GleichtDemAnhebenEinzeln)
{
    (void)testhilfe::Anwendung();
    std::mt19937 zufall(33);
    for (int fall = 0; fall < 300; ++fall) {
        QWidget einzeln, gesammelt;
        const int anzahl = 1 + static_cast<int>(zufall() % 12);
        std::vector<QWidget*> a, b;
        for (int i = 0; i < anzahl; ++i) {
            for (QWidget* eltern : {&einzeln, &gesammelt}) {
                auto* w = new QWidget(eltern);
                w->setObjectName(QString::number(i));
                (eltern == &einzeln ? a : b).push_back(w);
            }
            if (i == anzahl / 2)
                for (QWidget* eltern : {&einzeln, &gesammelt})
                    (new QTimer(eltern))->setObjectName(QStringLiteral("kein Steuerelement"));
        }
        for (int i = 0; i < anzahl; ++i) {  // a mixed starting order, the same on both
            const size_t k = zufall() % static_cast<size_t>(anzahl);
            a[k]->raise();
            b[k]->raise();
        }
        std::vector<QWidget*> reihe;
        const size_t laenge = zufall() % 16;
        for (size_t i = 0; i < laenge; ++i) {
            const size_t k = zufall() % static_cast<size_t>(anzahl + 1);
            if (k == static_cast<size_t>(anzahl)) {
                reihe.push_back(nullptr);
                continue;
            }
            a[k]->raise();
            reihe.push_back(b[k]);
        }
        seiten::BringeNachVorne(reihe);
        ASSERT_EQ(namen(gesammelt), namen(einzeln)) << "case " << fall;
    }
}
