/*
 * Shows recorded pages in a modal window and leaves the printing to the caller, who learns from
 * ShowModalPreview whether Print was chosen. Navigation and zoom, by button, key or wheel, end in
 * GoToPage, SetZoom or Scroll. A change of zoom, window size or page size leads to Indelen, which
 * gets its numbers from BerekenPreviewIndeling and places the page box. Painting runs the other
 * way: the box widget calls PaintBox on its window, which draws the frame and lets DrawPage scale
 * the current page into it.
 */
#include "ui/dialogen/PrintPreview.h"

#include "printing/Pagina.h"
#include "settings/FormPositie.h"
#include "ui/bronnen/Iconen.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Serves as object name and as the key for both RestoreFormPos and SaveFormPos; the two calls must
// agree, or a saved place is not found again.
const QString Klasse = QStringLiteral("TFrmPrintPreview");

// The white page box; the window paints it.
class TPaginaVlak : public QWidget {
public:
    // The two pointers differ because the box lies on the scrolled content widget, while the
    // current page and the zoom are kept by the window.
    explicit TPaginaVlak(TFrmPrintPreview* venster, QWidget* ouder)
        : QWidget(ouder), m_venster(venster) {
        setObjectName(QStringLiteral("Image"));
        // Qt then leaves out clearing the background before a paint. That relies on PaintBox
        // filling the whole box with white first; pixels it skipped would show old content.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // DrawPage narrows this clip instead of replacing it, so a partial repaint stays partial.
        painter.setClipRect(event->rect());
        m_venster->PaintBox(painter);
    }

private:
    // Not owned; the window is an ancestor of this widget and outlives it.
    TFrmPrintPreview* m_venster;
};

} // namespace

// Works on its arguments alone, so it can be checked without a window. Example: a page of 2100 x
// 2970 in an area of 683 x 429 with bars of 16 gives, for zoom 0, a box of 275 x 389 at (196, 12).
std::optional<TPreviewIndeling> BerekenPreviewIndeling(int zoom, int paginaBreedte,
                                                       int paginaHoogte, int breedte, int hoogte,
                                                       int verticaleBalk, int horizontaleBalk) {
    // Must come before the divisions: r divides by the width, and zoom 0 divides by r.
    if (paginaBreedte <= 0 || paginaHoogte <= 0)
        return std::nullopt;
    const double r = static_cast<double>(paginaHoogte) / paginaBreedte;
    TPreviewIndeling ind;
    switch (zoom) {
    case 0:
        // Whole page: the height is fixed, 40 less than the area, and the width follows from the
        // proportions.
        ind.boxHoogte = hoogte - 40;
        ind.boxBreedte = static_cast<int>(ind.boxHoogte / r);
        break;
    case 1:
        // Page width: here the width is fixed and the height follows; 683 gives 643 wide and, for
        // the page above, 909 high.
        ind.boxBreedte = breedte - 40;
        ind.boxHoogte = static_cast<int>(r * ind.boxBreedte);
        break;
    default:
        // Any zoom other than 0 and 1 counts as detail: twice the window width less 40, so 683
        // gives 1326.
        ind.boxBreedte = 2 * breedte - 40;
        ind.boxHoogte = static_cast<int>(r * ind.boxBreedte);
        break;
    }
    // A window squeezed below its minimum by the window manager gets an empty box, no more.
    ind.boxBreedte = std::max(ind.boxBreedte, 0);
    ind.boxHoogte = std::max(ind.boxHoogte, 0);
    // The comparison is strict, so a box that fits exactly does not scroll: in zoom 1 a width of
    // 683 gives 643 < 643, which is false.
    ind.horizontaalScrollen = breedte - 40 < ind.boxBreedte;
    if (ind.horizontaalScrollen) {
        // In detail zoom the example gives 1326 + 16 + 20 = 1362.
        ind.bereikBreedte = ind.boxBreedte + verticaleBalk + 20;
        ind.links = 20;
    } else {
        // The bar's thickness comes off even when that bar is not shown, which puts the box
        // slightly left of the middle: 196 in the example, where (683 - 275) / 2 would be 204.
        ind.links = (breedte - ind.boxBreedte - verticaleBalk) / 2;
    }
    ind.verticaalScrollen = hoogte - 40 < ind.boxHoogte;
    if (ind.verticaalScrollen) {
        // In page width zoom the example gives 909 + 16 + 20 = 945.
        ind.bereikHoogte = ind.boxHoogte + horizontaleBalk + 20;
        ind.boven = 20;
    } else {
        ind.boven = (hoogte - ind.boxHoogte - horizontaleBalk) / 2;
    }
    return ind;
}

TFrmPrintPreview::TFrmPrintPreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(Klasse);
    setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    setSizeGripEnabled(false);
    setMinimumSize(400, 300);
    // The main window's font, so that the page text fits its panel as it did.
    QFont lettertype(QStringLiteral("DejaVu Sans"));
    lettertype.setPixelSize(11);
    setFont(lettertype);
    // Keys reach the window itself: nothing inside takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    {
        // The thickness of a standard scroll bar, measured once on a temporary one.
        QScrollBar verticaal(Qt::Vertical);
        QScrollBar horizontaal(Qt::Horizontal);
        m_verticaleBalk = verticaal.sizeHint().width();
        m_horizontaleBalk = horizontaal.sizeHint().height();
    }
    // The order matters: BouwVenster puts these actions on the tool bar, and a resize event leads
    // to Indelen, which needs the widgets of BouwVenster.
    MaakActies();
    BouwVenster();
    // The starting size comes before RestoreFormPos, so that a remembered size can replace it.
    resize(683, 479);
    RestoreFormPos(this, Klasse);
}

TFrmPrintPreview::~TFrmPrintPreview() {
    // The window and its geometry still exist in the destructor body, so the place is saved
    // whichever way the window was closed.
    SaveFormPos(this, Klasse);
}

// Creates the actions, owned by the window, and ties them to their methods. The tool bar shows
// most of them later; their enabled and checked states are kept by GoToPage and SetZoom.
void TFrmPrintPreview::MaakActies() {
    auto maak = [this](const char* naam, const QString& opschrift, const QString& hint,
                       const char* icoon) {
        auto* actie = new QAction(opschrift, this);
        actie->setObjectName(QLatin1String(naam));
        actie->setToolTip(hint);
        actie->setStatusTip(hint);
        // aliCancel comes without an icon, as BouwVenster shows it as a text button.
        if (icoon)
            actie->setIcon(Icoon(QLatin1String(icoon)));
        // Makes the shortcuts work in the window itself. aliCancel is not put on the tool bar as
        // an action, so its Ctrl+A would do nothing without this.
        addAction(actie);
        return actie;
    };
    m_aliFirstPage = maak("aliFirstPage", QStringLiteral("Eerste pagina"),
                          QStringLiteral("Eerste pagina"), "eerste_pagina");
    m_aliPreviousPage = maak("aliPreviousPage", QStringLiteral("Vorige pagina"),
                             QStringLiteral("Vorige pagina"), "vorige_pagina");
    m_aliNextPage = maak("aliNextPage", QStringLiteral("Volgende pagina"),
                         QStringLiteral("Volgende pagina"), "volgende_pagina");
    m_aliLastPage = maak("aliLastPage", QStringLiteral("Laatste pagina"),
                         QStringLiteral("Laatste pagina"), "laatste_pagina");
    m_aliPrint =
        maak("aliPrint", QStringLiteral("&Afdrukken"), QStringLiteral("Afdrukken"), "afdrukken");
    m_aliPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_aliCancel =
        maak("aliCancel", QStringLiteral("Annuleren"), QStringLiteral("Annuleren"), nullptr);
    m_aliCancel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    m_aliZoomNormal = maak("aliZoomNormal", QStringLiteral("Hele pagina"),
                           QStringLiteral("Hele pagina tonen"), "zoom_pagina");
    m_aliZoomAndHalf = maak("aliZoomAndHalf", QStringLiteral("Paginabreedte"),
                            QStringLiteral("Breedte van de pagina tonen"), "zoom_breedte");
    m_aliZoomTwice = maak("aliZoomTwice", QStringLiteral("Detail"),
                          QStringLiteral("Detailweergave"), "zoom_detail");
    for (QAction* zoom : {m_aliZoomNormal, m_aliZoomAndHalf, m_aliZoomTwice})
        zoom->setCheckable(true);
    // Agrees with m_zoom, which starts at 0.
    m_aliZoomNormal->setChecked(true);

    // The page numbers need no check here, because GoToPage brings them within range.
    connect(m_aliFirstPage, &QAction::triggered, this, [this] { GoToPage(0); });
    connect(m_aliPreviousPage, &QAction::triggered, this, [this] { GoToPage(m_huidige - 1); });
    connect(m_aliNextPage, &QAction::triggered, this, [this] { GoToPage(m_huidige + 1); });
    connect(m_aliLastPage, &QAction::triggered, this, [this] { GoToPage(PageCount() - 1); });
    // Closes the window with Accepted, the result that ShowModalPreview turns into true; nothing
    // is printed here.
    connect(m_aliPrint, &QAction::triggered, this, &QDialog::accept);
    connect(m_aliCancel, &QAction::triggered, this, &QDialog::reject);
    connect(m_aliZoomNormal, &QAction::triggered, this, [this] { SetZoom(0); });
    connect(m_aliZoomAndHalf, &QAction::triggered, this, [this] { SetZoom(1); });
    connect(m_aliZoomTwice, &QAction::triggered, this, [this] { SetZoom(2); });
}

void TFrmPrintPreview::BouwVenster() {
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);

    m_toolBar = new QToolBar;
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setFixedHeight(28);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setFocusPolicy(Qt::NoFocus);
    // The button exists once the action has been added, so widgetForAction has to follow
    // addAction. Without focus on the button, the arrow and page keys keep going to the window.
    auto knop = [this](QAction* actie, const char* naam) {
        m_toolBar->addAction(actie);
        QWidget* widget = m_toolBar->widgetForAction(actie);
        widget->setObjectName(QLatin1String(naam));
        widget->setFocusPolicy(Qt::NoFocus);
    };
    knop(m_aliPrint, "TBPrint");
    m_sbCancel = new QPushButton(m_aliCancel->text());
    m_sbCancel->setObjectName(QStringLiteral("sbCancel"));
    m_sbCancel->setFixedSize(75, 22);
    m_sbCancel->setFocusPolicy(Qt::NoFocus);
    // Keeps this button from becoming the default one, which would take Enter away from m_btOK.
    m_sbCancel->setAutoDefault(false);
    connect(m_sbCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_toolBar->addWidget(m_sbCancel);
    m_toolBar->addSeparator();
    knop(m_aliFirstPage, "tbFirst");
    knop(m_aliPreviousPage, "tbPrev");
    knop(m_aliNextPage, "tbNext");
    knop(m_aliLastPage, "tbLast");
    m_toolBar->addSeparator();
    knop(m_aliZoomNormal, "tbZoom1");
    knop(m_aliZoomAndHalf, "tbZoom2");
    knop(m_aliZoomTwice, "tbZoom3");
    indeling->addWidget(m_toolBar);

    m_scrollBox = new QScrollArea;
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // Indelen sets the size of the content widget itself; a resizable one would be stretched by
    // the scroll area.
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setFocusPolicy(Qt::NoFocus);
    m_scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scrollBox->setBackgroundRole(QPalette::Dark);
    m_inhoud = new QWidget;
    m_inhoud->setAutoFillBackground(false);
    // The box is a child of the content widget and so moves along with it when scrolling.
    m_box = new TPaginaVlak(this, m_inhoud);
    m_scrollBox->setWidget(m_inhoud);
    // The wheel is handled in eventFilter, ahead of the scroll area's own scrolling.
    m_scrollBox->viewport()->installEventFilter(this);
    indeling->addWidget(m_scrollBox, 1);

    m_statusBar = new QStatusBar;
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_paneel0 = new QLabel;
    // 100 wide, and wider when "Pagina 3106 van 3106" of the largest reports needs it.
    m_paneel0->setMinimumWidth(100);
    m_paneel0->setAlignment(Qt::AlignCenter);
    m_paneel1 = new QLabel;
    m_paneel1->setFixedWidth(50);
    m_statusBar->addWidget(m_paneel0);
    m_statusBar->addWidget(m_paneel1);
    indeling->addWidget(m_statusBar);

    // Enter and Escape act through these two, as through the buttons of any dialog; they lie
    // outside the window and never take the focus.
    m_btOK = new QPushButton(QStringLiteral("OK"), this);
    m_btOK->setObjectName(QStringLiteral("btOK"));
    m_btCancel = new QPushButton(QStringLiteral("Annuleren"), this);
    m_btCancel->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton* verborgen : {m_btOK, m_btCancel}) {
        verborgen->setFocusPolicy(Qt::NoFocus);
        verborgen->setAutoDefault(false);
        // Placed out of sight rather than hidden, because QDialog passes Enter to the default
        // button only when that button counts as visible.
        verborgen->setGeometry(-200, -200, 75, 25);
    }
    m_btOK->setDefault(true);
    connect(m_btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// While the window is hidden the size is just stored; showEvent does the layout later.
void TFrmPrintPreview::SetPageSize(int breedte, int hoogte) {
    m_paginaGrootte = QSize(breedte, hoogte);
    if (isVisible())
        Indelen();
}

// The box keeps its place, as the picture size affects the scaling in DrawPage and not the layout.
void TFrmPrintPreview::SetPictureSize(int breedte, int hoogte) {
    m_plaatjeGrootte = QSize(breedte, hoogte);
    m_box->update();
}

// Leaves page text and buttons as they are; GoToPage updates them with the count of that moment,
// so add the pages before showing the window.
void TFrmPrintPreview::AddPage(const TPagina* pagina) {
    m_paginas.push_back(pagina);
}

bool TFrmPrintPreview::ShowModalPreview() {
    if (m_paginas.empty())
        return false;
    // m_huidige starts at -1, so this first call counts as a change and fills in the text and the
    // button states.
    GoToPage(0);
    return exec() == QDialog::Accepted;
}

void TFrmPrintPreview::GoToPage(int pagina) {
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // pages, which std::clamp does not allow. With 3 pages, -1 becomes 0 and 3 becomes 2.
    pagina = std::clamp(pagina, 0, std::max(PageCount() - 1, 0));
    // Without pages m_huidige stays -1, which PaintBox takes as nothing to draw.
    if (pagina == m_huidige || m_paginas.empty())
        return;
    m_huidige = pagina;
    m_paneel0->setText(QStringLiteral("Pagina %1 van %2").arg(m_huidige + 1).arg(PageCount()));
    const bool eerste = m_huidige == 0;
    const bool laatste = m_huidige == PageCount() - 1;
    m_aliFirstPage->setEnabled(!eerste);
    m_aliPreviousPage->setEnabled(!eerste);
    m_aliNextPage->setEnabled(!laatste);
    m_aliLastPage->setEnabled(!laatste);
    m_box->update();
}

QString TFrmPrintPreview::PageText() const {
    return m_paneel0->text();
}

QAction* TFrmPrintPreview::ZoomAction(int zoom) const {
    switch (zoom) {
    case 0:
        return m_aliZoomNormal;
    case 1:
        return m_aliZoomAndHalf;
    case 2:
        return m_aliZoomTwice;
    default:
        return nullptr;
    }
}

void TFrmPrintPreview::SetZoom(int zoom) {
    zoom = std::clamp(zoom, 0, 2);
    if (zoom != m_zoom) {
        m_zoom = zoom;
        Indelen();
    }
    // Runs even when the zoom stays the same: a click on the active zoom button has just unchecked
    // it, and this checks it again. setChecked does not emit triggered, so SetZoom is not called
    // again.
    for (int z = 0; z < 3; ++z)
        ZoomAction(z)->setChecked(z == m_zoom);
}

int TFrmPrintPreview::AreaHeight() const {
    return height() - m_statusBar->height() - m_toolBar->height();
}

// Starts from the window's own size rather than the viewport's, which changes as the scroll bars
// come and go. Without a valid page size the box stays where it is.
void TFrmPrintPreview::Indelen() {
    const std::optional<TPreviewIndeling> ind =
        BerekenPreviewIndeling(m_zoom, m_paginaGrootte.width(), m_paginaGrootte.height(), width(),
                               AreaHeight(), m_verticaleBalk, m_horizontaleBalk);
    if (!ind)
        return;
    // The bars are forced on or off to match the calculated layout, instead of letting the scroll
    // area decide for itself.
    m_scrollBox->setHorizontalScrollBarPolicy(ind->horizontaalScrollen ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
    m_scrollBox->setVerticalScrollBarPolicy(ind->verticaalScrollen ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
    // A direction without scrolling is exactly as wide as what can be seen of it.
    const int zichtbaarBreed = width() - (ind->verticaalScrollen ? m_verticaleBalk : 0);
    const int zichtbaarHoog = AreaHeight() - (ind->horizontaalScrollen ? m_horizontaleBalk : 0);
    m_inhoud->resize(ind->horizontaalScrollen ? ind->bereikBreedte : zichtbaarBreed,
                     ind->verticaalScrollen ? ind->bereikHoogte : zichtbaarHoog);
    m_box->setGeometry(ind->links, ind->boven, ind->boxBreedte, ind->boxHoogte);
    // Every new layout starts at the top left; turning a page does not come here and keeps the
    // scroll position.
    m_scrollBox->horizontalScrollBar()->setValue(0);
    m_scrollBox->verticalScrollBar()->setValue(0);
    m_box->update();
}

void TFrmPrintPreview::PaintBox(QPainter& painter) {
    const int b = m_box->width();
    const int h = m_box->height();
    if (b <= 0 || h <= 0)
        return;
    painter.fillRect(0, 0, b, h, Qt::white);
    painter.setPen(QPen(Qt::black, 0));
    // QPainter outlines a rectangle one pixel beyond its width and height, hence the - 1: a box
    // 275 wide gets its lines in columns 0 and 274.
    painter.drawRect(0, 0, b - 1, h - 1);
    // A small shadow: a second line just inside the right and bottom edges.
    painter.drawLine(b - 2, 1, b - 2, h - 2);
    painter.drawLine(1, h - 2, b - 2, h - 2);
    // Drawn last, so the page lies over frame and shadow. A null page leaves the box white.
    if (m_huidige >= 0 && m_huidige < PageCount())
        DrawPage(painter, QRect(0, 0, b, h), m_paginas[static_cast<size_t>(m_huidige)]);
}

void TFrmPrintPreview::DrawPage(QPainter& painter, const QRect& rechthoek, const TPagina* pagina) {
    if (!pagina || rechthoek.isEmpty())
        return;
    const QSize plaatje = m_plaatjeGrootte.value_or(m_paginaGrootte);
    if (plaatje.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(rechthoek.topLeft());
    // Each direction has its own factor, since the box sides were cut to whole pixels: 275 / 2100
    // and 389 / 2970 differ slightly.
    painter.scale(static_cast<double>(rechthoek.width()) / plaatje.width(),
                  static_cast<double>(rechthoek.height()) / plaatje.height());
    // Set after scaling, so in picture units; it keeps a page from drawing outside its box.
    painter.setClipRect(QRect(QPoint(0, 0), plaatje), Qt::IntersectClip);
    pagina->Speel(painter);
    painter.restore();
}

// Positive values move right and down. A scroll bar limits the value to its range, so a direction
// that does not scroll stays at 0.
void TFrmPrintPreview::Scroll(int dx, int dy) {
    QScrollBar* h = m_scrollBox->horizontalScrollBar();
    QScrollBar* v = m_scrollBox->verticalScrollBar();
    h->setValue(h->value() + dx);
    v->setValue(v->value() + dy);
}

void TFrmPrintPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageUp:
        GoToPage(m_huidige - 1);
        return;
    case Qt::Key_PageDown:
        GoToPage(m_huidige + 1);
        return;
    case Qt::Key_Home:
        GoToPage(0);
        return;
    case Qt::Key_End:
        GoToPage(PageCount() - 1);
        return;
    case Qt::Key_Left:
        // Half a window at a time: 341 for a width of 683.
        Scroll(-width() / 2, 0);
        return;
    case Qt::Key_Right:
        Scroll(width() / 2, 0);
        return;
    case Qt::Key_Up:
        Scroll(0, -height() / 2);
        return;
    case Qt::Key_Down:
        Scroll(0, height() / 2);
        return;
    // The plus and minus keys of the main keyboard, shifted or not, and of the keypad.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (m_zoom < 2)
            SetZoom(m_zoom + 1);
        return;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        if (m_zoom > 0)
            SetZoom(m_zoom - 1);
        return;
    default:
        // Leaves Enter and Escape, among others, to QDialog.
        QDialog::keyPressEvent(event);
    }
}

void TFrmPrintPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Needed because SetPageSize does no layout while the window is hidden.
    Indelen();
}

void TFrmPrintPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Indelen();
}

bool TFrmPrintPreview::eventFilter(QObject* object, QEvent* event) {
    if (object == m_scrollBox->viewport() && event->type() == QEvent::Wheel) {
        // A forward turn scrolls up, by the distance the wheel reports.
        Scroll(0, -static_cast<QWheelEvent*>(event)->angleDelta().y());
        // Stops the event here, or the scroll area would scroll a second time. A notch that
        // reports 120 moves the page by 120 pixels.
        return true;
    }
    return QDialog::eventFilter(object, event);
}
