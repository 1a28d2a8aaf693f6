/*
 * A gtest fixture for the tests of printed line figures, built on PruebaInterprete. SetUp saves
 * the global text styles and page formats, sets styles 5, 6 and 12 to Arial 8, clears the hook
 * flag, the mesh warnings and the current view and format, installs the line notes and starts a
 * document on the surface s. TearDown undoes each of these before the base teardown. The helpers
 * draw a line into a cell on s and then read back the commands recorded on its current page, or
 * measure a text on a separate surface.
 */
#pragma once
// A fixture for the printed figures: the interpreter's bar catalogue, text styles 5, 6 and 12 in
// Arial 8, the line notes registered and cleared, and a print surface with its recorded calls.
#include <gtest/gtest.h>

#include <vector>

#include "cartilla/BarrasDePruebaInterprete.h"
#include "cartilla/CalculoMalla.h"
#include "cartilla/GanchosMinimos.h"
#include "catalogos/EstilosTexto.h"
#include "catalogos/VariablesImpresion.h"
#include "dibujo/CotasPolilinea.h"
#include "dibujo/FigurasImpresion.h"
#include "paginas/ComposicionListados.h"
#include "paginas/NotasDeLinea.h"
#include "plataforma/ColorVB.h"
#include "plataforma/SuperficieImpresion.h"
#include "vista_previa/VistaActual.h"

inline constexpr double Pi = 3.14159265358979;

// Centimetres to twips, for writing expected positions on the page.
inline double Tw(float cm) {
    return CmATwips(cm);
}

class FigurasImpresas : public PruebaInterprete {
protected:
    void SetUp() override {
        PruebaInterprete::SetUp();
        // Both tables are globals that a test may change, so they are kept here and written back
        // in TearDown.
        estilos_ = EstilosTexto;
        formatos_ = FormatosPagina;
        for (int k : {5, 6, 12}) {
            // Each style is reset to its defaults first, so nothing but the font and size is left
            // over from earlier tests.
            EstilosTexto[size_t(k)] = EstiloTexto{};
            EstilosTexto[size_t(k)].Fuente = QStringLiteral("Arial");
            EstilosTexto[size_t(k)].Tamano = 8;
        }
        GanchoElevado = false;
        AvisoPelosMalla = 0;
        AvisoTransporteMalla = 0;
        VistaActual = 0;
        FormatoActual = 0;
        InstalarNotasDeLinea();
        // The document is started here, so each test draws into its own fresh document.
        s.StartDoc();
    }
    void TearDown() override {
        // The notes printer is unregistered before the globals are restored.
        RegistrarImpresorNotasDeLinea(nullptr);
        GanchoElevado = false;
        AvisoPelosMalla = 0;
        AvisoTransporteMalla = 0;
        EstilosTexto = estilos_;
        FormatosPagina = formatos_;
        PruebaInterprete::TearDown();
    }

    // The line in a cell with every text, weights shown, no standard.
    void EnCelda(const QString& linea, float x1, float x2, float y1, float y2, int16_t textos = -1,
                 int32_t elementos = 1, const QString& adicional = QString(), int16_t norma = 0, int16_t pesos = -1,
                 int16_t figura = -1) {
        DibujarFiguraDeLinea(s, linea, RGB(0, 0, 200), 28, RGB(0, 0, 0), x1, x2, y1, y2, 0.5f, 0.5f, textos, elementos,
                             adicional, norma, pesos, 0, 0, 0, 0, figura);
    }
    // Only the current page's commands are searched, in the order they were recorded.
    std::vector<ComandoDibujo> De(TipoComando tipo) const {
        std::vector<ComandoDibujo> r;
        for (const ComandoDibujo& c : s.Comandos(s.PaginaActual()))
            if (c.tipo == tipo) r.push_back(c);
        return r;
    }
    QStringList Textos() const {
        QStringList r;
        for (const ComandoDibujo& c : De(TipoComando::Texto)) r << c.texto;
        return r;
    }
    // Gives the first text command whose text matches exactly, or nullptr when there is none.
    const ComandoDibujo* Texto(const QString& t) const {
        for (const ComandoDibujo& c : s.Comandos(s.PaginaActual()))
            if (c.tipo == TipoComando::Texto && c.texto == t) return &c;
        return nullptr;
    }
    // Height of a text in a style, as the surface measures it.
    double Alto(int estilo, const QString& t) {
        // A separate surface is used, so measuring does not touch the font state or the commands
        // of s.
        SuperficieImpresion m;
        AplicarEstiloDeTexto(m, EstilosTexto[size_t(estilo)], 0);
        return m.TextHeight(t);
    }
    double Ancho(int estilo, const QString& t) {
        SuperficieImpresion m;
        AplicarEstiloDeTexto(m, EstilosTexto[size_t(estilo)], 0);
        return m.TextWidth(t);
    }

    SuperficieImpresion s;

private:
    std::array<EstiloTexto, 51> estilos_;
    std::array<FormatoPagina, NumeroFormatosPagina> formatos_;
};
