<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_ControleParadaProducao</name>
    <message>
        <source>Controle Parada Produção</source>
        <translation>Control Parada Producción</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Logoff na aplicação</source>
        <translation>Cerrar la sesión en la aplicación</translation>
    </message>
    <message>
        <source>Estação de Trabalho Parada</source>
        <translation>Estación de Trabajo Parada</translation>
    </message>
    <message>
        <source>Parado desde</source>
        <translation>Parado desde</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Estação de Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>¡ATENCIÓN! No existe Orden de Producción Activa.</translation>
    </message>
    <message>
        <source>Erro na inserção da Parada!</source>
        <translation>¡Error al insertar la Parada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>¡ATENCIÓN! ¡Es obligatorio informar el motivo de la parada!</translation>
    </message>
    <message>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>¡Error al grabar el motivo de la parada!</translation>
    </message>
    <message>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>¿Confirma el cierre de sesión de la aplicación?</translation>
    </message>
</context>
</TS>
