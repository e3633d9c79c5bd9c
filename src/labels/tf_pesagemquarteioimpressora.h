#pragma once

#include "forms/tf_single_form5.h"

class QComboBox;
class QGroupBox;

// The quartering printer: the printer port name to which the weighing station's labels go.
// One instance per station, created and owned by it; the station's "&Impressora" shows it.
// The port is read from PORT.INI when the form is created, reloaded from the station's entry in
// PORTIMPRESSORA.INI each time the station is shown, and stored in PORT.INI whenever the
// dialog closes.
class TF_PesagemQuarteioImpressora : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemQuarteioImpressora(QWidget *parent = nullptr);
    ~TF_PesagemQuarteioImpressora() override;

    QGroupBox *GroupBox1;
    QComboBox *ComboBox1;

    // The port name in force: ComboBox1's text as typed or chosen, untrimmed.
    QString porta() const;
    // The station's showing step: the first entry again, then the value of the station's entry
    // in PORTIMPRESSORA.INI (that entry's default is "PRN").
    void carregaPortaEstacao();
    // Shows the dialog modally through the message presenter; the port is stored when it
    // closes, also when the presenter answers without closing it.
    int Executa();

    // Ends the dialog; every way of closing it (OK, "&Sair", Esc, the window's close button)
    // comes here and stores the port.
    void done(int resultado) override;

protected:
    void traduz() override;

private:
    void gravaPorta();

    bool m_fechado = false;
};

// The station's quartering printer while one exists (the label output and the return screen
// read the port through it); empty otherwise.
extern TF_PesagemQuarteioImpressora *F_PesagemQuarteioImpressora;
