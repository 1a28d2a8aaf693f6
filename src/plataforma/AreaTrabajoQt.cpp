#include "plataforma/AreaTrabajoQt.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// The size of the window with its frame. Until the window is on the screen its frame is not known:
// the caption bar's height is counted so that the caption does not end past the area.
QSize TamanoConMarco(const QWidget& ventana) {
    if (ventana.isVisible() && ventana.frameGeometry().size() != ventana.size())
        return ventana.frameGeometry().size();
    return ventana.size() + QSize(0, ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

// The viewport of the main window's central document area, on the screen; empty when the main
// window is not on the screen.
QRect AreaDe(const QMainWindow& principal) {
    if (!principal.isVisible() || principal.isMinimized() || principal.centralWidget() == nullptr) return {};
    const QWidget* area = principal.centralWidget();
    if (const auto* desplazable = qobject_cast<const QAbstractScrollArea*>(area)) area = desplazable->viewport();
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

// The left or top that keeps a length inside [inicio, inicio + espacio), the start first.
int Dentro(int posicion, int largo, int inicio, int espacio) {
    return std::max(inicio, std::min(posicion, inicio + espacio - largo));
}

// Watches a document window and its area and keeps the document inside.
class GuardaDeArea : public QObject {
public:
    explicit GuardaDeArea(QWidget& documento) : QObject(&documento), documento_(&documento) {
        documento.installEventFilter(this);
        if (QWidget* area = documento.parentWidget()) area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (documento_.isNull()) return false;
        const bool propio =
            objeto == documento_ && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show);
        const bool delArea = objeto == documento_->parentWidget() && evento->type() == QEvent::Resize;
        if (propio || delArea) MeterEnArea(*documento_);
        return false;
    }

private:
    QPointer<QWidget> documento_;
};

// Watches every window of the program as it is shown and brings into the main window's work area
// the ones that do not lie wholly inside it.
class GuardaDeVentanas : public QObject {
public:
    explicit GuardaDeVentanas(QMainWindow& principal) : QObject(&principal), principal_(&principal) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!objeto->isWidgetType() || principal_.isNull()) return false;
        auto* ventana = static_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::Show) {
            Colocar(*ventana);
        } else if (evento->type() == QEvent::Move && sinMarco_.contains(ventana) && MarcoConocido(*ventana)) {
            // The desktop has put its frame around the window: the place is checked again with the
            // frame's real size.
            sinMarco_.removeAll(ventana);
            Colocar(*ventana);
        }
        return false;
    }

private:
    // Windows and dialogs (floating tool windows among them); menus, lists that drop down, tooltips
    // and the documents inside the area are not placed.
    static bool EsVentana(const QWidget& w) {
        if (!w.isWindow()) return false;
        const Qt::WindowType tipo = w.windowType();
        return tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool;
    }

    static bool MarcoConocido(const QWidget& ventana) { return ventana.frameGeometry().size() != ventana.size(); }

    void Colocar(QWidget& ventana) {
        if (&ventana == principal_.data() || !EsVentana(ventana)) return;
        if (ventana.isMaximized() || ventana.isFullScreen() || ventana.isMinimized()) return;
        const QRect area = AreaDe(*principal_);
        if (area.isEmpty()) return;
        QSize tamano = TamanoConMarco(ventana);
        if (area.contains(QRect(ventana.pos(), tamano))) return;
        // A window larger than the area is made to fit as far as its smallest size allows.
        const QSize marco = tamano - ventana.size();
        const QSize cabe = ventana.size().boundedTo(area.size() - marco).expandedTo(ventana.minimumSize());
        if (cabe != ventana.size()) {
            ventana.resize(cabe);
            tamano = cabe + marco;
        }
        // A window already made is moved by its inside until the desktop has given it a frame: the
        // caption bar that will stand above it is counted, and the place is checked again when the
        // frame is known.
        const bool sinMarco = !MarcoConocido(ventana);
        ventana.move(LugarEnAreaDeTrabajo(area, ventana.pos(), tamano, sinMarco ? marco.height() : 0));
        if (sinMarco) {
            sinMarco_.removeAll(QPointer<QWidget>());
            sinMarco_.removeAll(&ventana);
            sinMarco_.append(&ventana);
        }
    }

    QPointer<QMainWindow> principal_;
    QList<QPointer<QWidget>> sinMarco_;  // windows placed before their frame was known
};

}  // namespace

void MantenerVentanasEnAreaDeTrabajo(QMainWindow& principal) { new GuardaDeVentanas(principal); }

QPoint LugarEnAreaDeTrabajo(const QRect& area, QPoint lugar, QSize tamano, int titulo) {
    // Moved no further than it takes, so that a window placed beside or over its parent stays near;
    // the start first when it is still larger.
    return QPoint(Dentro(lugar.x(), tamano.width(), area.left(), area.width()),
                  Dentro(lugar.y(), tamano.height(), area.top(), area.height()) + titulo);
}

QRect AreaDeTrabajo(const QWidget& ventana) {
    const QWidget* padre = ventana.parentWidget();
    if (padre == nullptr) return {};
    const auto* principal = qobject_cast<const QMainWindow*>(padre->window());
    return principal == nullptr ? QRect() : AreaDe(*principal);
}

void ColocarEnAreaDeTrabajo(QWidget& ventana, QPoint posicion) {
    const QRect area = AreaDeTrabajo(ventana);
    if (area.isEmpty()) {
        ventana.setGeometry(QRect(posicion, ventana.size()));
        return;
    }
    // A window's position is that of its frame.
    const QSize tamano = TamanoConMarco(ventana);
    ventana.move(Dentro(area.left() + posicion.x(), tamano.width(), area.left(), area.width()),
                 Dentro(area.top() + posicion.y(), tamano.height(), area.top(), area.height()));
}

QPoint PosicionEnAreaDeTrabajo(const QWidget& ventana) {
    const QRect area = AreaDeTrabajo(ventana);
    if (area.isEmpty()) return ventana.geometry().topLeft();
    return ventana.pos() - area.topLeft();
}

QWidget* DocumentoDe(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    return qobject_cast<QMdiSubWindow*>(widget->parentWidget());
}

void MeterEnArea(QWidget& documento) {
    const QWidget* area = documento.parentWidget();
    if (area == nullptr || documento.isMinimized() || documento.isMaximized()) return;
    const QPoint p(Dentro(documento.x(), documento.width(), 0, area->width()),
                   Dentro(documento.y(), documento.height(), 0, area->height()));
    if (p != documento.pos()) documento.move(p);
}

void MantenerEnArea(QWidget& documento) {
    new GuardaDeArea(documento);
    MeterEnArea(documento);
}

void CentrarEnArea(QWidget& documento) {
    const QWidget* area = documento.parentWidget();
    if (area == nullptr) return;
    documento.move((area->width() - documento.width()) / 2, (area->height() - documento.height()) / 4);
    MeterEnArea(documento);
}

void ColocarJuntoA(QWidget& documento, const QWidget& ventana) {
    const QWidget* area = documento.parentWidget();
    if (area == nullptr) return;
    const QRect marco = ventana.frameGeometry();
    documento.move(area->mapFromGlobal(QPoint(marco.right() + 1, marco.top())));
    MeterEnArea(documento);
}
