/*
 * Couples a table view to an on-demand cell model and holds the user at a cell whose text its edit
 * link refuses. Coordinates count the caption column and row as 0, so data cell {k, r} is model
 * index (r - 1, k - 1). Selection by the user runs through TVexaSelectieModel, which asks
 * MagSelecteren; the grid's own selection calls raise m_programmatisch and skip that rule.
 * Presses, in the cells or through eventFilter in the captions, pass MagKlikken and Ingedrukt
 * before Qt handles them. ZetModel installs the selection model on which the rule depends.
 */
#include "controls/VexaGrid.h"

#include "controls/Kleuren.h"
#include "controls/VexaGridDelegate.h"
#include "controls/VexaGridEditors.h"
#include "controls/VexaGridKop.h"
#include "controls/VexaGridLettertype.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

// Every way the selection or the current cell can move (mouse, keys, captions, the corner,
// the editor closing) passes through the selection model, so the invalid-cell rule sits here.
class TVexaSelectieModel : public QItemSelectionModel {
public:
    TVexaSelectieModel(QAbstractItemModel* model, TvexaGrid& grid)
        : QItemSelectionModel(model, &grid), m_grid(grid) {}

    using QItemSelectionModel::select;
    // The base routes its single-index select and clearSelection through this overload, so those
    // are checked as well. A refused request is dropped and the selection stays as it was.
    void select(const QItemSelection& selectie,
                QItemSelectionModel::SelectionFlags opdracht) override {
        if (m_grid.MagSelecteren(selectie, QModelIndex()))
            QItemSelectionModel::select(selectie, opdracht);
    }
    // The base carries out a command other than NoUpdate by calling select, so such a move is
    // checked twice; the one cell that MagSelecteren lets through passes both times.
    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags opdracht) override {
        if (m_grid.MagSelecteren(QItemSelection(), index))
            QItemSelectionModel::setCurrentIndex(index, opdracht);
    }

private:
    TvexaGrid& m_grid;
};

TvexaGrid::TvexaGrid(QWidget* ouder)
    : QTableView(ouder), m_kolomKop(new TVexaGridKop(Qt::Horizontal, this)),
      m_rijKop(new TVexaGridKop(Qt::Vertical, this)), m_hintVenster(new TMarkupHint(this)) {
    setHorizontalHeader(m_kolomKop);
    setVerticalHeader(m_rijKop);
    setItemDelegate(new TVexaGridDelegate(*this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A click on the current cell starts editing (mouseReleaseEvent); a click on another
    // selected cell only selects it.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setCornerButtonEnabled(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setMouseTracking(true);
    setFont(VexaLettertype(font()));
    for (QHeaderView* kop :
         {static_cast<QHeaderView*>(m_kolomKop), static_cast<QHeaderView*>(m_rijKop)})
        kop->viewport()->setBackgroundRole(QPalette::Base);

    // Both colours start equal; after a red period ZetSelectieKleur returns to the colour read
    // from the palette here.
    m_normaleSelectieKleur = palette().color(QPalette::Active, QPalette::Highlight);
    m_selectieKleur = m_normaleSelectieKleur;
    m_readOnlyKleur = ComponentVisualizer().ReadOnlyAchtergrond;

    // QTableView makes the corner button itself and has no getter for it, so it is looked up by
    // type.
    m_hoek = findChild<QAbstractButton*>();
    if (m_hoek)
        m_hoek->installEventFilter(this);
    // The captions have viewports of their own, so their clicks and tooltips do not reach
    // mousePressEvent or viewportEvent; eventFilter picks them up.
    for (QHeaderView* kop :
         {static_cast<QHeaderView*>(m_kolomKop), static_cast<QHeaderView*>(m_rijKop)})
        kop->viewport()->installEventFilter(this);
    // Covers dragging and setColumnWidth alike. Column 0 is the row header's width and no section,
    // so SetColWidth emits the signal for it itself.
    connect(m_kolomKop, &QHeaderView::sectionResized, this,
            [this]() { emit ColWidthsChanged(this); });
    // An open editor is a descendant of the grid, so moving between the grid and its editor does
    // not count as leaving. A null new widget (the application loses the focus) or one in another
    // window, such as a dialog, does not bring the focus back either.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* oud, QWidget* nieuw) {
        const bool wasHier = oud && (oud == this || isAncestorOf(oud));
        const bool isHier = nieuw && (nieuw == this || isAncestorOf(nieuw));
        if (wasHier && !isHier && nieuw && nieuw->window() == window())
            VraagFocusTerug();
    });
}

TvexaGrid::~TvexaGrid() = default;

void TvexaGrid::ZetModel(TVexaGridModel* model) {
    // Fetched before setModel, which puts a plain selection model of its own in place. Ours has to
    // be set after that call, or the invalid-cell rule would not be asked. The view does not
    // delete a replaced selection model, hence the deleteLater below.
    QItemSelectionModel* oud = selectionModel();
    m_model = model;
    setModel(model);
    m_selectieModel = model ? new TVexaSelectieModel(model, *this) : nullptr;
    if (m_selectieModel)
        setSelectionModel(m_selectieModel);
    if (oud && oud != m_selectieModel)
        oud->deleteLater();
    // These are bare coordinates and would point at unrelated cells in the new model.
    m_losseCellen.clear();
}

void TvexaGrid::SetReadOnlyColor(const QColor& kleur) {
    m_readOnlyKleur = kleur;
    viewport()->update();
}

int TvexaGrid::ColCount() const {
    return m_model ? m_model->GridKolommen() : 0;
}

int TvexaGrid::RowCount() const {
    return m_model ? m_model->GridRijen() : 0;
}

int TvexaGrid::ColWidth(int kolom) const {
    return kolom == 0 ? m_rijKop->VasteMaat() : columnWidth(kolom - 1);
}

// Setting the width a column already has emits nothing, so a listener that copies widths to
// another grid does not start an endless exchange.
void TvexaGrid::SetColWidth(int kolom, int breedte) {
    if (kolom == 0) {
        if (m_rijKop->VasteMaat() == breedte)
            return;
        m_rijKop->SetVasteMaat(breedte);
        updateGeometries();
        emit ColWidthsChanged(this);
    } else if (columnWidth(kolom - 1) != breedte) {
        setColumnWidth(kolom - 1, breedte);
    }
}

// The caption column keeps its own width: the loop starts at 1.
void TvexaGrid::SetDefaultColWidth(int breedte) {
    m_kolomKop->setDefaultSectionSize(breedte);
    for (int k = 1; k < ColCount(); ++k)
        SetColWidth(k, breedte);
}

int TvexaGrid::RowHeight(int rij) const {
    return rij == 0 ? m_kolomKop->VasteMaat() : rowHeight(rij - 1);
}

// Row 0 is the height of the column header, which is no section; updateGeometries makes the view
// lay out its headers again with the new size.
void TvexaGrid::SetRowHeight(int rij, int hoogte) {
    if (rij == 0) {
        if (m_kolomKop->VasteMaat() == hoogte)
            return;
        m_kolomKop->SetVasteMaat(hoogte);
        updateGeometries();
    } else if (rowHeight(rij - 1) != hoogte) {
        setRowHeight(rij - 1, hoogte);
    }
}

QRect TvexaGrid::CelRechthoek(TGridCel cel) const {
    if (cel.Kolom >= 1 && cel.Rij >= 1)
        return visualRect(IndexVan(cel));
    return {};
}

// A miss gives {-1, -1}, so callers test Kolom against 1. The top left data cell, index (0, 0),
// gives {1, 1}.
TGridCel TvexaGrid::CelOp(const QPoint& viewportPositie) const {
    const QModelIndex index = indexAt(viewportPositie);
    if (!index.isValid())
        return {-1, -1};
    return {index.column() + 1, index.row() + 1};
}

QModelIndex TvexaGrid::IndexVan(TGridCel cel) const {
    return m_model ? m_model->index(cel.Rij - 1, cel.Kolom - 1) : QModelIndex();
}

// Judges the text the model holds, not that of an open editor. Fixed cells and cells without an
// edit link count as valid.
bool TvexaGrid::IsCellValid(int kolom, int rij) const {
    if (!m_model || kolom < 1 || rij < 1)
        return true;
    const TVexaEditLink* link = m_model->EditLink(kolom, rij);
    return !link || link->IsValid(m_model->BewerkTekst(kolom, rij));
}

QString TvexaGrid::CellErrorText(int kolom, int rij) const {
    if (IsCellValid(kolom, rij))
        return {};
    // No null test on the link: IsCellValid has returned false, which it does for a cell with a
    // link alone.
    return m_model->EditLink(kolom, rij)->FoutTekst();
}

// With invalid cells {3, 1} and {2, 5} the answer is {2, 5}, as column 2 comes first. A valid grid
// is walked in full, and MagSelecteren does so for each request it checks.
std::optional<TGridCel> TvexaGrid::EersteOngeldigeCel() const {
    const int kolommen = ColCount();
    const int rijen = RowCount();
    for (int k = 1; k < kolommen; ++k)
        for (int r = 1; r < rijen; ++r)
            if (!IsCellValid(k, r))
                return TGridCel{k, r};
    return std::nullopt;
}

QColor TvexaGrid::CelAchtergrond(int kolom, int rij) const {
    if (kolom < 1 || rij < 1)
        return palette().color(QPalette::Button);
    // Tested before validity, so a cell that cannot be edited keeps the read-only colour whatever
    // its text.
    if (!m_model || !m_model->KanBewerken(kolom, rij))
        return m_readOnlyKleur;
    if (!IsCellValid(kolom, rij))
        return QColor(Qt::red);
    return palette().color(QPalette::Base);
}

bool TvexaGrid::CelRechtsUitgelijnd(int kolom, int rij) const {
    if (!m_model)
        return false;
    const TVexaEditLink* link = m_model->EditLink(kolom, rij);
    return link && link->RechtsUitgelijnd();
}

bool TvexaGrid::IsSelected(int kolom, int rij) const {
    return selectionModel() && selectionModel()->isSelected(IndexVan({kolom, rij}));
}

std::vector<char> TvexaGrid::SelectieMatrix() const {
    const int kolommen = ColCount();
    const int rijen = RowCount();
    std::vector<char> matrix(static_cast<size_t>(std::max(0, kolommen * rijen)), 0);
    if (!selectionModel())
        return matrix;
    for (const QItemSelectionRange& bereik : selectionModel()->selection()) {
        // Ranges hold model indexes, the matrix grid coordinates, hence the + 1. With 5 columns,
        // index row 2, column 1 is cell {2, 3} and sets flag 3 * 5 + 2 = 17.
        for (int r = bereik.top(); r <= bereik.bottom(); ++r)
            for (int k = bereik.left(); k <= bereik.right(); ++k)
                if (r + 1 < rijen && k + 1 < kolommen)
                    matrix[static_cast<size_t>((r + 1) * kolommen + k + 1)] = 1;
    }
    return matrix;
}

std::vector<TGridCel> TvexaGrid::SelectedCells() const {
    const int kolommen = ColCount();
    const int rijen = RowCount();
    std::vector<char> matrix = SelectieMatrix();
    std::vector<TGridCel> cellen;
    // Clearing the flag on taking a cell keeps it from being listed again by the second pass. A
    // single cell that is no longer selected has flag 0 and is skipped.
    auto neem = [&](TGridCel cel) {
        char& vlag = matrix[static_cast<size_t>(cel.Rij * kolommen + cel.Kolom)];
        if (vlag) {
            cellen.push_back(cel);
            vlag = 0;
        }
    };
    for (const TGridCel& cel : m_losseCellen)
        if (cel.Kolom >= 1 && cel.Kolom < kolommen && cel.Rij >= 1 && cel.Rij < rijen)
            neem(cel);
    for (int k = 1; k < kolommen; ++k)
        for (int r = 1; r < rijen; ++r)
            neem({k, r});
    return cellen;
}

void TvexaGrid::BeeindigBewerken() {
    auto* delegate = qobject_cast<TVexaGridDelegate*>(itemDelegate());
    QWidget* editor = delegate ? delegate->OpenEditor() : nullptr;
    if (!editor)
        return;
    const QModelIndex index = delegate->BewerkteIndex();
    // The model can be asked while the editor is open, because the delegate writes each typed
    // change of a line edit to it at once.
    const bool geldig = !index.isValid() || IsCellValid(index.column() + 1, index.row() + 1);
    // Through the delegate's own signals, so that the Escape handling of the owners runs
    // exactly as when the user presses it.
    if (geldig)
        emit delegate->commitData(editor);
    // RevertModelCache makes the delegate's own handler call BewerkenGeannuleerd, which matters
    // because the refused text is already in the model. Committing comes before this, while the
    // editor still exists.
    emit delegate->closeEditor(editor, geldig ? QAbstractItemDelegate::NoHint
                                              : QAbstractItemDelegate::RevertModelCache);
}

// Without a current cell this is {0, 0}, which differs from the {-1, -1} of a miss in CelOp.
TGridCel TvexaGrid::CurrentCell() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? TGridCel{index.column() + 1, index.row() + 1} : TGridCel{0, 0};
}

// TProgrammatisch has to live until the selection calls are done; its destructor puts the previous
// value back, so nested use works.
void TvexaGrid::SelectCell(TGridCel cel) {
    const TProgrammatisch programmatisch(*this);
    m_losseCellen.clear();
    selectionModel()->setCurrentIndex(IndexVan(cel), QItemSelectionModel::ClearAndSelect);
}

void TvexaGrid::SelectRange(TGridCel van, TGridCel tot) {
    const TProgrammatisch programmatisch(*this);
    m_losseCellen.clear();
    selectionModel()->select(QItemSelection(IndexVan(van), IndexVan(tot)),
                             QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current cell without touching the range just selected.
    selectionModel()->setCurrentIndex(IndexVan(van), QItemSelectionModel::NoUpdate);
}

void TvexaGrid::AddSingleCell(TGridCel cel) {
    const TProgrammatisch programmatisch(*this);
    selectionModel()->select(IndexVan(cel), QItemSelectionModel::Select);
    // A cell added twice moves to the end of the order instead of appearing twice.
    std::erase(m_losseCellen, cel);
    m_losseCellen.push_back(cel);
}

void TvexaGrid::SelectAllCells() {
    const TProgrammatisch programmatisch(*this);
    m_losseCellen.clear();
    selectAll();
}

void TvexaGrid::ClearGridSelection() {
    const TProgrammatisch programmatisch(*this);
    m_losseCellen.clear();
    if (selectionModel())
        selectionModel()->clearSelection();
}

void TvexaGrid::RefreshGrid() {
    viewport()->update();
    m_kolomKop->viewport()->update();
    m_rijKop->viewport()->update();
    if (m_hoek)
        m_hoek->update();
}

// Besides answering, this keeps the hint and the selection colour in step with the validity of the
// grid, so it has an effect even when it refuses. Programmatic changes return before that and
// leave both as they are.
bool TvexaGrid::MagSelecteren(const QItemSelection& selectie, const QModelIndex& huidige) {
    if (m_programmatisch)
        return true;
    const std::optional<TGridCel> ongeldig = EersteOngeldigeCel();
    if (!ongeldig) {
        ZetSelectieKleur(m_normaleSelectieKleur);
        m_hint.clear();
        return true;
    }
    m_hint = CellErrorText(ongeldig->Kolom, ongeldig->Rij);
    ZetSelectieKleur(QColor(Qt::red));
    const QModelIndex doel = IndexVan(*ongeldig);
    // A valid index means a move of the current cell: staying on the invalid cell is the one move
    // allowed.
    if (huidige.isValid())
        return huidige == doel;
    // An empty selection is a request to clear, which would also leave the invalid cell.
    if (selectie.isEmpty())
        return false;
    // Each range must be exactly that one cell. With {3, 2} invalid, index (1, 2) alone passes; a
    // range from (1, 2) to (2, 2) is refused.
    for (const QItemSelectionRange& bereik : selectie)
        if (bereik.topLeft() != doel || bereik.bottomRight() != doel)
            return false;
    return true;
}

void TvexaGrid::ZetSelectieKleur(const QColor& kleur) {
    if (kleur == m_selectieKleur)
        return;
    m_selectieKleur = kleur;
    viewport()->update();
}

void TvexaGrid::VraagFocusTerug() {
    if (!m_houdFocus || !EersteOngeldigeCel())
        return;
    // After the focus change has completed, as a queued request.
    QTimer::singleShot(0, this, [this]() {
        // All conditions are tested anew, since by now the focus may be back, the grid hidden,
        // another window active or the value corrected.
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == this || isAncestorOf(focus)))
            return;
        if (isVisible() && window()->isActiveWindow() && EersteOngeldigeCel())
            setFocus(Qt::OtherFocusReason);
    });
}

void TvexaGrid::ToonHint(const QPoint& globalePositie, TGridCel cel) {
    // The error text goes before the model's hint on every data cell, not just on the invalid one;
    // captions keep their own.
    QString tekst = cel.Kolom >= 1 && cel.Rij >= 1 ? m_hint : QString();
    if (tekst.isEmpty() && m_model && cel.Kolom >= 0 && cel.Rij >= 0)
        tekst = m_model->CelHint(cel.Kolom, cel.Rij);
    // Kept for mouseMoveEvent, which hides the hint once the mouse is over another cell.
    m_hintCel = cel;
    m_hintVenster->setFont(font());
    m_hintVenster->Toon(globalePositie, tekst);
}

bool TvexaGrid::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* hulp = static_cast<QHelpEvent*>(event);
        const TGridCel cel = CelOp(hulp->pos());
        if (cel.Kolom >= 1)
            ToonHint(hulp->globalPos(), cel);
        else
            m_hintVenster->Verberg();
        // Handled here in full, so the view does not show its own tooltip as well.
        return true;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        m_hintVenster->Verberg();
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

// The corner gives {0, 0}; a position past the last section gives {-1, -1}.
TGridCel TvexaGrid::KopCel(QObject* kopViewport, const QPoint& positie) const {
    if (kopViewport == m_kolomKop->viewport()) {
        const int sectie = m_kolomKop->logicalIndexAt(positie);
        return sectie < 0 ? TGridCel{-1, -1} : TGridCel{sectie + 1, 0};
    }
    if (kopViewport == m_rijKop->viewport()) {
        const int sectie = m_rijKop->logicalIndexAt(positie);
        return sectie < 0 ? TGridCel{-1, -1} : TGridCel{0, sectie + 1};
    }
    return {0, 0};
}

bool TvexaGrid::eventFilter(QObject* object, QEvent* event) {
    if (object == m_hoek && event->type() == QEvent::Paint) {
        QPainter painter(m_hoek);
        TVexaGridKop::TekenVasteCel(painter, m_hoek->rect(),
                                    m_model ? m_model->CelTekst(0, 0) : QString(), *m_hoek);
        // Stops the button's own painting, which would otherwise cover the cell just drawn.
        return true;
    }
    const bool isKop =
        object == m_hoek || object == m_kolomKop->viewport() || object == m_rijKop->viewport();
    if (isKop) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* muis = static_cast<QMouseEvent*>(event);
            m_hintVenster->Verberg();
            const TGridCel cel = KopCel(object, muis->position().toPoint());
            // Swallowing the event keeps the header from selecting or starting a resize. This also
            // holds for a press beyond the last caption.
            if (cel.Kolom < 0 || !MagKlikken(cel, muis->button()))
                return true;
            // The second press of a double click is checked above but does not call Ingedrukt
            // again.
            if (event->type() == QEvent::MouseButtonPress) {
                if (!(muis->modifiers() & Qt::ControlModifier))
                    m_losseCellen.clear();
                Ingedrukt(cel, muis->button());
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            // Called for every release, also one that follows a double click or a refused press,
            // so an override must cope with a release that had no Ingedrukt.
            Losgelaten();
            break;
        case QEvent::ToolTip: {
            // A caption's hint, where the model gives one, names what the caption may be too
            // narrow to show in full.
            auto* hulp = static_cast<QHelpEvent*>(event);
            const TGridCel cel = KopCel(object, hulp->pos());
            // True when exactly one coordinate is 0, a caption. The corner {0, 0} and a miss {-1,
            // -1} both fail the test.
            if (m_model && (cel.Kolom == 0) != (cel.Rij == 0) &&
                !m_model->CelHint(cel.Kolom, cel.Rij).isEmpty())
                ToonHint(hulp->globalPos(), cel);
            else
                m_hintVenster->Verberg();
            return true;
        }
        default:
            break;
        }
    }
    return QTableView::eventFilter(object, event);
}

bool TvexaGrid::MagKlikken(TGridCel, Qt::MouseButton) {
    return true;
}

void TvexaGrid::Ingedrukt(TGridCel, Qt::MouseButton) {}

void TvexaGrid::Losgelaten() {}

void TvexaGrid::mousePressEvent(QMouseEvent* event) {
    const TGridCel cel = CelOp(event->position().toPoint());
    if (cel.Kolom >= 1 && !MagKlikken(cel, event->button())) {
        event->accept();
        return;
    }
    if (cel.Kolom >= 1)
        Ingedrukt(cel, event->button());
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && !m_losseCellenAan) {
        // Qt would read Ctrl from the event and add to the selection, so it gets a copy without it
        // and treats this as a plain click.
        QMouseEvent zonderCtrl(event->type(), event->position(), event->scenePosition(),
                               event->globalPosition(), event->button(), event->buttons(),
                               event->modifiers() & ~Qt::ControlModifier);
        m_losseCellen.clear();
        QTableView::mousePressEvent(&zonderCtrl);
        return;
    }
    // Both this and the next test must be made before the base call, which changes the selection
    // and makes the clicked cell the current one.
    const bool wasGeselecteerd = cel.Kolom >= 1 && IsSelected(cel.Kolom, cel.Rij);
    m_klikOpHuidigeCel = cel.Kolom >= 1 && event->button() == Qt::LeftButton && !ctrl &&
                         !(event->modifiers() & Qt::ShiftModifier) && cel == CurrentCell() &&
                         state() != EditingState;
    QTableView::mousePressEvent(event);
    if (cel.Kolom < 1)
        return;
    if (ctrl) {
        // Ctrl+click toggles, so only the state after the base call tells whether the cell was
        // added or removed.
        std::erase(m_losseCellen, cel);
        if (IsSelected(cel.Kolom, cel.Rij))
            m_losseCellen.push_back(cel);
    } else if (!(event->button() == Qt::RightButton && wasGeselecteerd)) {
        // A right click on a selected cell leaves the selection alone in Qt, so the order of the
        // single cells is kept with it.
        m_losseCellen.clear();
    }
}

void TvexaGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Press and release must both be on the current cell; dragging away to select a range does not
    // open the editor.
    const bool bewerk = m_klikOpHuidigeCel && CelOp(event->position().toPoint()) == CurrentCell();
    m_klikOpHuidigeCel = false;
    QTableView::mouseReleaseEvent(event);
    Losgelaten();
    // AllEditTriggers passes the filter of setEditTriggers, which has no plain click in it. The
    // state is tested again because the base call may have opened an editor.
    if (bewerk && state() != EditingState)
        edit(currentIndex(), QAbstractItemView::AllEditTriggers, event);
}

void TvexaGrid::mouseMoveEvent(QMouseEvent* event) {
    if (m_hintVenster->isVisible() && !(CelOp(event->position().toPoint()) == m_hintCel))
        m_hintVenster->Verberg();
    QTableView::mouseMoveEvent(event);
}

void TvexaGrid::keyPressEvent(QKeyEvent* event) {
    // Ctrl itself is left out, or pressing it would switch off the very clicks it is meant for.
    if (event->key() != Qt::Key_Control)
        m_losseCellenAan = false;
    m_hintVenster->Verberg();
    // The editor closed on a refused value: Escape still puts the cell's value back, as in
    // the editor, and frees the grid.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        state() != EditingState && m_model) {
        if (const std::optional<TGridCel> ongeldig = EersteOngeldigeCel()) {
            m_model->BewerkenGeannuleerd(ongeldig->Kolom, ongeldig->Rij);
            // One Escape restores one cell, the first invalid one. While another is left, the red
            // colour stays and the next Escape takes that one.
            if (!EersteOngeldigeCel()) {
                m_hint.clear();
                ZetSelectieKleur(m_normaleSelectieKleur);
            }
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TvexaGrid::keyReleaseEvent(QKeyEvent* event) {
    // A held key sends repeated releases on some platforms; those do not count as letting go.
    if (!event->isAutoRepeat())
        m_losseCellenAan = true;
    QTableView::keyReleaseEvent(event);
}

void TvexaGrid::focusOutEvent(QFocusEvent* event) {
    m_hintVenster->Verberg();
    QTableView::focusOutEvent(event);
}
