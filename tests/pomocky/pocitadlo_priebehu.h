#pragma once
// Collects the positions at which any progress bar of the application was painted while it is
// installed, to see how smoothly a long operation reports itself.
#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <set>

class TPocitadloPriebehu : public QObject {
public:
    explicit TPocitadloPriebehu(std::set<int>& iPozicie) : FPozicie(iPozicie) { qApp->installEventFilter(this); }
    ~TPocitadloPriebehu() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            if (auto* bar = qobject_cast<QProgressBar*>(o)) FPozicie.insert(bar->value());
        return false;
    }

private:
    std::set<int>& FPozicie;
};
