#pragma once
// The stored text of each line of a schedule being saved: its canonical form, or the line as it
// stands when the interpreter refuses it (a bar type no longer in the catalogue, a damaged line read
// from a file), never cut down to its quantity.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One save's canonical texts. The canonical text of a line does not depend on a plain quantity of 1
// to 9999, so a definition met again with another such quantity reuses the text built the first
// time, whether the line was typed or read back already in its stored form; but for a mesh sheet
// whose type asks for a least quantity, which the quantity decides to accept or refuse.
//
// In the Pellux edition analysing a mesh line makes the name it gives its type's main name: a line
// whose text comes from the table repeats the lookups that the analysis of its definition made.
//
// Keeping the texts pays only when definitions repeat: a schedule whose lines are nearly all
// distinct would spend more on the table than it saves, so the table is given up when, after a
// stretch of lines, few of them were met before.
class CanonicasDeGuardado {
public:
    QString Formatear(const QString& linea);
    // How many lines the interpreter formatted; the others were taken from the table.
    int64_t Formateadas() const { return formateadas_; }

private:
    // aceptada, when given, tells whether the interpreter took the line.
    QString FormatearOConservar(const QString& linea, bool* aceptada = nullptr);

    static constexpr int64_t kTramo = 4096;
    // The definitions met (the line after its quantity) with their canonical texts.
    struct Texto {
        QString definicion;
        QString canonica;
        QStringList mallas;  // the mesh names its analysis looked up, in the editions that move names
        int32_t otra = -1;   // the next text of the same hash value, or -1
    };
    std::vector<Texto> textos_;
    // By the hash value of a definition: one more than the place of the last text of that value,
    // 0 for none. Found by a number and the text compared once: a table by text would compare the
    // texts of every entry it probes, each in memory of its own.
    QHash<size_t, int32_t> porValor_;
    bool enUso_ = true;
    int64_t vistas_ = 0;
    int64_t halladas_ = 0;
    int64_t formateadas_ = 0;
};
