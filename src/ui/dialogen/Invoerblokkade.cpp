/*
 * Filters the events of the whole application for as long as the object lives: the constructor
 * installs the filter, the destructor removes it. Input is dropped unless its target belongs to
 * the progress window, and closing the main window is refused. Both windows are held by QPointer,
 * so one destroyed in the meantime simply reads as null.
 */
#include "ui/dialogen/Invoerblokkade.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Painting, timers and plain mouse moves are not listed, so windows go on redrawing.
bool IsInvoer(QEvent::Type soort) {
    switch (soort) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

TInvoerblokkade::TInvoerblokkade(QWidget* hoofdvenster, QWidget* voortgang)
    : m_hoofdvenster(hoofdvenster), m_voortgang(voortgang) {
    QCoreApplication::instance()->installEventFilter(this);
}

TInvoerblokkade::~TInvoerblokkade() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// Qt hands input to the native QWindow first and then to a widget, so both must pass. The QWindow
// is compared directly; a widget such as the cancel button is found through its parents.
bool TInvoerblokkade::HoortBijVoortgang(const QObject* doel) const {
    if (!m_voortgang)
        return false;
    if (const auto* venster = qobject_cast<const QWindow*>(doel))
        return venster == m_voortgang->windowHandle();
    for (const QObject* o = doel; o; o = o->parent())
        if (o == m_voortgang)
            return true;
    return false;
}

bool TInvoerblokkade::IsHoofdvenster(const QObject* doel) const {
    if (!m_hoofdvenster)
        return false;
    return doel == m_hoofdvenster || doel == m_hoofdvenster->windowHandle();
}

bool TInvoerblokkade::eventFilter(QObject* doel, QEvent* event) {
    const QEvent::Type soort = event->type();
    if (soort == QEvent::Close && IsHoofdvenster(doel)) {
        // A close event starts out accepted, so swallowing it without ignore() would still let the
        // window close.
        event->ignore();
        return true;
    }
    // Taken as handled, so that it does not travel on to the parents either.
    return IsInvoer(soort) && !HoortBijVoortgang(doel);
}
