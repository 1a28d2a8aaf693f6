#pragma once
// Pieces shared by the bar-type and mesh-type catalogue windows: their buttons, the two comment
// boxes, the sort frame and the row of commands at the foot.
#include <QString>
#include <functional>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// A push button named for its control that never takes Enter as the window's default.
QPushButton* BotonDeCatalogo(const QString& nombre, const QString& texto, QWidget* padre);

// The two comment boxes under their labels.
QGridLayout* FilaDeComentarios(QWidget* padre, QLineEdit* comentario1, QLineEdit* comentario2);

// One key of the sort frame: its caption, its two buttons and what sorts the catalogue (true
// ascending) and shows it again.
struct OrdenDeCatalogo {
    const char* titulo;
    QPushButton* ascendente;
    QPushButton* descendente;
    std::function<void(bool)> ordenar;
};
// The sort frame ("Frame1"), one row per key.
QGroupBox* MarcoDeOrden(QWidget* padre, const QString& titulo, const std::vector<OrdenDeCatalogo>& ordenes);

// The foot of the window: the sort frame, the create, edit and delete buttons in a column and the
// exit button at the bottom right, added to `todo`.
void PieDeCatalogo(QBoxLayout* todo, QGroupBox* orden, QPushButton* crear, QPushButton* editar, QPushButton* eliminar,
                   QPushButton* salir);
