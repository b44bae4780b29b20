#pragma once
// Enumerations and option sets shared by the grids of the program.
#include <QColor>
#include <QFlags>
#include <QString>
#include <QVariant>
#include <vector>

enum class TOrderOption { None, Ascending, Descending };
enum class TCollateOption { coNoCollate, coPXW_CSY, coWin1250 };
enum class TNullsPosition { npDefault, npNullsLast, npNullsFirst };
enum class TMoActiveTitleBevel { stbLowered, stbNone, stbRaised };
enum class TMoKeyFieldType { sktInteger, sktString };

// Keys and values handed to a grid's owner; fills append to them.
using TIntArr = std::vector<qint32>;
using TInt64Arr = std::vector<qint64>;
using TStrArr = std::vector<QString>;
using TVarArr = std::vector<QVariant>;

enum class TGridOption : unsigned {
    dgEditing = 1u << 0,
    dgAlwaysShowEditor = 1u << 1,
    dgTitles = 1u << 2,
    dgIndicator = 1u << 3,
    dgColumnResize = 1u << 4,
    dgColLines = 1u << 5,
    dgRowLines = 1u << 6,
    dgTabs = 1u << 7,
    dgRowSelect = 1u << 8,
    dgAlwaysShowSelection = 1u << 9,
    dgConfirmDelete = 1u << 10,
    dgCancelOnExit = 1u << 11,
    dgMultiSelect = 1u << 12,
    dgTitleClick = 1u << 13,
    dgTitleHotTrack = 1u << 14,
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

// The colours the grids name, as the desktop of the program's users knows them.
namespace farby {
inline const QColor clBtnFace(0xF0, 0xF0, 0xF0);
inline const QColor clWindow(0xFF, 0xFF, 0xFF);
inline const QColor clSilver(0xC0, 0xC0, 0xC0);
inline const QColor clGray(0x80, 0x80, 0x80);
inline const QColor clYellow(0xFF, 0xFF, 0x00);
inline const QColor clRed(0xFF, 0x00, 0x00);
inline const QColor clLime(0x00, 0xFF, 0x00);
inline const QColor clAqua(0x00, 0xFF, 0xFF);
inline const QColor clBlue(0x00, 0x00, 0xFF);
inline const QColor RiadokNeparny(0xE6, 0xFB, 0xFF); // light blue of odd rows
inline const QColor RiadokParny(0xFE, 0xFF, 0xE6);   // light yellow of even rows
} // namespace farby
