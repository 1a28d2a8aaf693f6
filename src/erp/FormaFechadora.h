#pragma once
// The date picker: a month calendar and its two buttons, exchanging the date through the globals of
// Fechadora.h.
#include <QDialog>

class QCalendarWidget;
class QPushButton;

class FormaFechadora : public QDialog {
    Q_OBJECT
public:
    explicit FormaFechadora(QWidget* parent = nullptr);
    QCalendarWidget* PVCalendar1;
    QPushButton* Command1;  // ABANDONAR
    QPushButton* ComSalir;  // ACEPTAR

    void cOMsALIR_Click();
    void Command1_Click();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void NombresEspanol();
};

// Shows the picker modally (FechaCalendario on the calendar) and returns when it closed.
void MostrarFormaFechadora(QWidget* padre = nullptr);
