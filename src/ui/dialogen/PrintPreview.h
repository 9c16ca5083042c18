// The print preview: recorded report pages one at a time in a white page box, with page
// navigation, three zoom modes, Print and Cancel. Its texts are English, as they always were;
// its place and size are remembered per user.
#pragma once

#include <QDialog>
#include <QSize>

#include <optional>
#include <vector>

class QAction;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolBar;
class TPagina;

// Where the page box goes for a zoom mode (0 whole page, 1 page width, 2 detail), given the
// page box proportions, the window's client width, the height left between tool bar and
// status bar, and the thickness of a vertical and a horizontal scroll bar. A direction that
// scrolls gets a range of box + scroll bar + 20 and the box 20 from its start; one that does
// not centres the box.
struct TPreviewIndeling {
    int boxBreedte = 0;
    int boxHoogte = 0;
    int links = 0;
    int boven = 0;
    bool horizontaalScrollen = false;
    bool verticaalScrollen = false;
    int bereikBreedte = 0; // scroll range when scrolling that way, else 0
    int bereikHoogte = 0;

    bool operator==(const TPreviewIndeling&) const = default;
};
// Nothing when a page dimension is not positive.
std::optional<TPreviewIndeling> BerekenPreviewIndeling(int zoom, int paginaBreedte,
                                                       int paginaHoogte, int breedte, int hoogte,
                                                       int verticaleBalk, int horizontaleBalk);

class TFrmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPrintPreview(QWidget* parent = nullptr);
    ~TFrmPrintPreview() override;

    // The page box proportions, in the job's device units.
    void SetPageSize(int breedte, int hoogte);
    // The extent of a recorded page picture, which DrawPage stretches over the box; the page
    // size when not given.
    void SetPictureSize(int breedte, int hoogte);
    // Pages stay the caller's and must outlive the window.
    void AddPage(const TPagina* pagina);
    // False at once without pages; otherwise shows page 1, runs modally and tells whether the
    // window was closed with Print.
    bool ShowModalPreview();

    int PageCount() const { return static_cast<int>(m_paginas.size()); }
    int CurrentPage() const { return m_huidige; }
    void GoToPage(int pagina);
    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);

    // ---- What tests and the benchmark look at ----
    QAction* FirstPageAction() const { return m_aliFirstPage; }
    QAction* PreviousPageAction() const { return m_aliPreviousPage; }
    QAction* NextPageAction() const { return m_aliNextPage; }
    QAction* LastPageAction() const { return m_aliLastPage; }
    QAction* PrintAction() const { return m_aliPrint; }
    QAction* CancelAction() const { return m_aliCancel; }
    QAction* ZoomAction(int zoom) const;
    QString PageText() const;
    QWidget* PageBox() const { return m_box; }
    QScrollArea* ScrollBox() const { return m_scrollBox; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QStatusBar* StatusBar() const { return m_statusBar; }
    int VerticalScrollBarWidth() const { return m_verticaleBalk; }
    int HorizontalScrollBarHeight() const { return m_horizontaleBalk; }
    // The client height the box is laid out in: the window less tool bar and status bar.
    int AreaHeight() const;
    // Paints the box as the window does (white, frame, shadow, page).
    void PaintBox(QPainter& painter);

protected:
    // Stretches a recorded page over the rectangle; nothing for anything else.
    virtual void DrawPage(QPainter& painter, const QRect& rechthoek, const TPagina* pagina);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void MaakActies();
    void BouwVenster();
    void Indelen();
    void Scroll(int dx, int dy);

    std::vector<const TPagina*> m_paginas;
    int m_huidige = -1;
    int m_zoom = 0;
    QSize m_paginaGrootte;
    std::optional<QSize> m_plaatjeGrootte;
    int m_verticaleBalk = 0;
    int m_horizontaleBalk = 0;

    QAction* m_aliFirstPage = nullptr;
    QAction* m_aliPreviousPage = nullptr;
    QAction* m_aliNextPage = nullptr;
    QAction* m_aliLastPage = nullptr;
    QAction* m_aliPrint = nullptr;
    QAction* m_aliCancel = nullptr;
    QAction* m_aliZoomNormal = nullptr;
    QAction* m_aliZoomAndHalf = nullptr;
    QAction* m_aliZoomTwice = nullptr;

    QToolBar* m_toolBar = nullptr;
    QPushButton* m_sbCancel = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    QWidget* m_inhoud = nullptr;
    QWidget* m_box = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_paneel0 = nullptr;
    QLabel* m_paneel1 = nullptr;
    QPushButton* m_btOK = nullptr;
    QPushButton* m_btCancel = nullptr;
};
