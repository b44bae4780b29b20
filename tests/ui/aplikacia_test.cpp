// The application object: an exception that escapes the handling of an event is shown in the error
// box, and the program goes on delivering events.
#include "ui/aplikacia.h"

#include "grid/oznam.h"
#include "transfer/chyby.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct TSprava {
    QWidget* Vlastnik;
    TDruhSpravy Druh;
    QString Text;
};

// A widget whose handling of user events runs what the test gives it.
class TPokazeny : public QWidget {
public:
    std::function<void()> Pri;
    int Prijate = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QWidget::event(e);
        ++Prijate;
        Pri();
        return true;
    }
};

class Aplikacia : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(qobject_cast<TAplikacia*>(QCoreApplication::instance()));
        predosle = NastavZobrazenieSpravy([this](QWidget* v, TDruhSpravy d, const QString& t) {
            spravy.push_back({v, d, t});
            if (priSprave) priSprave();
        });
    }
    void TearDown() override { NastavZobrazenieSpravy(predosle); }

    std::vector<TSprava> spravy;
    std::function<void()> priSprave;
    TZobrazenieSpravy predosle;
};

TEST_F(Aplikacia, VynimkaZUdalostiSaUkazeASluckaPokracuje)
{
    QWidget okno;
    TPokazeny w;
    w.setParent(&okno);
    const struct {
        std::function<void()> Chyba;
        QString Sprava;
    } pripady[] = {
        {[] { throw EConvertError(QStringLiteral("Could not convert variant of type (Null) into type (Int64)")); },
         QStringLiteral("Could not convert variant of type (Null) into type (Int64)")},
        {[] { throw std::runtime_error("zlé číslo"); }, QStringLiteral("zlé číslo")},
        {[] { throw 42; }, QStringLiteral("Nastala neočakávaná chyba.")},
    };
    for (const auto& p : pripady) {
        spravy.clear();
        w.Pri = p.Chyba;
        QEvent poslana(QEvent::User);
        bool vysledok = true;
        ASSERT_NO_THROW(vysledok = QCoreApplication::sendEvent(&w, &poslana));
        EXPECT_FALSE(vysledok);
        // A posted event fails inside the event loop, which goes on.
        QCoreApplication::postEvent(&w, new QEvent(QEvent::User));
        ASSERT_NO_THROW(QCoreApplication::sendPostedEvents(&w, QEvent::User));
        ASSERT_EQ(spravy.size(), 2u) << p.Sprava.toStdString();
        for (const TSprava& s : spravy) {
            EXPECT_EQ(s.Druh, TDruhSpravy::Chyba);
            EXPECT_EQ(s.Text, p.Sprava);
            EXPECT_EQ(s.Vlastnik, &okno); // over the receiver's window
        }
    }
    // A handler that works is delivered as always.
    w.Pri = [] {};
    spravy.clear();
    QEvent dobra(QEvent::User);
    EXPECT_TRUE(QCoreApplication::sendEvent(&w, &dobra));
    EXPECT_TRUE(spravy.empty());
}

TEST_F(Aplikacia, ZlyhaniePriOtvorenejChybeSaZnovaNeukaze)
{
    TPokazeny w;
    w.Pri = [] { throw std::runtime_error("opakovaná"); };
    // The box's own loop delivers the same failing event again, as a repaint would.
    int vnorene = 0;
    priSprave = [&] {
        if (vnorene++ < 3) {
            QEvent znova(QEvent::User);
            QCoreApplication::sendEvent(&w, &znova);
        }
    };
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&w, &e);
    EXPECT_EQ(spravy.size(), 1u);
    EXPECT_EQ(w.Prijate, 2);
    // Once the box is closed, the next failure is shown.
    priSprave = nullptr;
    QCoreApplication::sendEvent(&w, &e);
    EXPECT_EQ(spravy.size(), 2u);
}

TEST_F(Aplikacia, PracaSOsetrenimOznamiSvojeZlyhanie)
{
    QWidget vlastnik;
    EXPECT_TRUE(VykonajSOsetrenim(&vlastnik, [] {}));
    EXPECT_TRUE(spravy.empty());
    EXPECT_FALSE(VykonajSOsetrenim(&vlastnik, [] { throw EConvertError(QStringLiteral("zlá hodnota")); }));
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_EQ(spravy[0].Vlastnik, &vlastnik);
    EXPECT_EQ(spravy[0].Text, QStringLiteral("zlá hodnota"));
}

} // namespace
