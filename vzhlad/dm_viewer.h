#pragma once
// TdmViewer: the pictures every window shares, as two image lists addressed by index: il32 (32 x 32,
// tool bars) and il16 (16 x 16, menus and the grids' sort marks). An index without a picture gives an
// empty pixmap.
//
//  index | il32                          | il16
//  ------+-------------------------------+--------------------------------
//     3  | print                         | print
//     8  | copy                          | copy
//     9  | detail of a list              | detail of a list
//    10  | warning                       | warning
//    12  | file information              | file information
//    15  | save a copy to disk           | save a copy to disk
//    16  | find                          | find
//    28  | record detail                 | record detail
//    29  | -                             | ascending sort mark
//    30  | open a transfer file          | descending sort mark
//    31  | open document / attachment    | open document / attachment
//    32  | file preview                  | file preview
//    41  | exit / close                  | exit / close
//    59  | debtor detail                 | debtor detail
//    60  | creditor detail               | creditor detail
#include <QIcon>
#include <QPixmap>
#include <map>

class TdmViewer {
public:
    TdmViewer();
    QPixmap il32(int index) const;
    QPixmap il16(int index) const;
    // The same picture for buttons and actions, with a sharp variant for high-density screens.
    QIcon Ikona32(int index) const;
    QIcon Ikona16(int index) const;

private:
    struct Obrazok {
        QPixmap normalny;
        QPixmap dvojity; // twice the size, for a device pixel ratio of 2
    };
    using Zoznam = std::map<int, Obrazok>;
    static void pridaj(Zoznam& iZoznam, int index, const QString& iSubor, int iStrana);
    static QPixmap z(const Zoznam& iZoznam, int index);
    static QIcon ikona(const Zoznam& iZoznam, int index);
    Zoznam F32;
    Zoznam F16;
};

// The program's one instance, made on first use; a QGuiApplication must exist by then.
TdmViewer& dmViewer();
