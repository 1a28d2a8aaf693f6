#pragma once
// Running state of one weight summary, shared by the files that print its sections.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "paginas/ResumenPesos.h"

class SuperficieImpresion;

// A column of a summary table: width (cm; 0 or less hides it) and title.
struct ColumnaResumen {
    float Ancho = 0;
    QString Titulo;
};

struct EstadoResumen {
    SuperficieImpresion* s = nullptr;
    const QImage* fondo = nullptr;
    int16_t lista = 0;
    OpcionesResumenPesos* opciones = nullptr;
    QString titulo;      // the report title in the page header
    float y = 0;         // top of the next row, cm
    float inicio = 0;    // where rows start on a new page, cm
    float limite = 0;    // lowest line, cm
    int16_t pagina = 1;  // page of the summary
    int paginas = 1;     // pages printed so far

    // The table being printed, repeated with its title on a page that it continues on.
    QString tituloTabla;
    float x0 = 0;
    float anchoTabla = 0;
    std::vector<ColumnaResumen> columnas;

    // Totals of the order: bar sections 0..6, three mesh kinds, four special kinds.
    double pesoBarras[7] = {0, 0, 0, 0, 0, 0, 0};
    double valorBarras = 0;
    double pesoMallas[3] = {0, 0, 0};
    double valorMallas[3] = {0, 0, 0};
    float pesoEspeciales[4] = {0, 0, 0, 0};
    float valorEspeciales[4] = {0, 0, 0, 0};

    void NuevaPagina();
    // Prints the table's title centred over it and its column-title row, breaking the page first
    // when the title, the titles row and one data row do not fit.
    void IniciarTabla(const QString& tituloTabla, float x0, const std::vector<ColumnaResumen>& columnas);
    // Makes room for a row of the given height: a new page, with the table's title and column
    // titles again, when its bottom would pass the lowest line.
    void AsegurarFila(float alto);
    // A framed cell (cm) with its text on one line in text style `estilo`, set smaller when it is wider
    // than the cell.
    void Celda(float x1, float y1, float x2, float y2, const QString& texto, int16_t estilo = 5, bool marco = true);

private:
    void TitulosDeTabla();
};

// Adds an invoice item, or its weight to an earlier one of the same description and price.
void AgregarItemFactura(const QString& descripcion, double pesoKg, double precio);
// A weight of the summary tables in kilograms (they hold pounds when the weights are in pounds).
double EnKilogramos(double peso);
// A value written through a pattern and read back.
double Redondeado(double valor, const QString& patron);
// Shown once per summary.
void AvisoUnaVez(const QString& texto, bool& mostrado);

void ImprimirSeccionesDeBarras(EstadoResumen& r);
void ImprimirSeccionesDeMallas(EstadoResumen& r);
void ImprimirSeccionesEspeciales(EstadoResumen& r);
