<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_Login</name>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Digite el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <source>Login para Liberação</source>
        <translation>Login para liberación</translation>
    </message>
    <message>
        <source>Usuário %1 não encontrado no banco de dados.</source>
        <translation>Usuario %1 no encontrado en la base de datos.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Marcar todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
</context>
<context>
    <name>TF_VerificaSenha</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Digite el nombre del usuario y la contraseña</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>TPesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>TPesquisaPalavra</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Escolha uma coluna para a pesquisa.</source>
        <translation>Elija una columna para la búsqueda.</translation>
    </message>
    <message>
        <source>Escolha um operador para a pesquisa.</source>
        <translation>Elija un operador para la búsqueda.</translation>
    </message>
    <message>
        <source>A pesquisa de &quot;%1&quot; em %2 não foi aceita pelo banco de dados:
%3</source>
        <translation>La búsqueda de "%1" en %2 no fue aceptada por la base de datos:
%3</translation>
    </message>
</context>
</TS>
