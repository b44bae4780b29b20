#pragma once
// A page control whose tabs wrap onto as many rows as the width needs (QTabWidget keeps one row and
// scrolls, which hides most of the main window's 23 areas).
#include <QStringList>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;

class TViacriadkoveZalozky : public QWidget {
    Q_OBJECT
public:
    explicit TViacriadkoveZalozky(QWidget* parent = nullptr);
    ~TViacriadkoveZalozky() override;
    int addTab(QWidget* iStrana, const QString& iPopis);
    int count() const { return int(FTlacidla.size()); }
    QWidget* widget(int i) const;
    int indexOf(const QWidget* iStrana) const;
    QString tabText(int i) const;
    void setTabText(int i, const QString& iPopis);
    // All captions at once, laid out once (a case switch changes most of them).
    void setTabTexts(const QStringList& iPopisy);
    int currentIndex() const;
    QWidget* currentWidget() const;
    void setCurrentIndex(int i);
    int rowCount() const; // rows the tabs take at the current width
    // The next page (the previous one when iDopredu is false), round from the last to the first.
    void selectNextPage(bool iDopredu);

signals:
    void currentChanged(int iIndex);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp page through the tabs from any control of the
    // window, before that control could take them for itself.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void rozlozZalozky();
    QWidget* FPasy;
    QStackedWidget* FStrany;
    QButtonGroup* FSkupina;
    std::vector<QAbstractButton*> FTlacidla;
    int FRiadky = 1;
};
