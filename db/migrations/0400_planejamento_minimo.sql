-- Planning, production orders, weighings, lot entries, company parameters and station
-- parameters, with only the columns that the production-stop control reads. The board, the
-- station and the device parameters add their own columns to these tables with ALTER TABLE.

-- Company parameters of production planning and control.
create table varno_pcp.parametros (
  codigo_empresa             integer primary key references varno_fis.empresa,
  -- 1 when the stations of the company record their production stops.
  utiliza_controle_paradas   integer not null default 0,
  -- Minutes without input after which a station records a stop by itself.
  tempo_ocioso_ctrl_paradas  numeric(6,2)
);

-- Planning tables: the production plan of one line; closed when DATA_ENCERRAMENTO is set.
create table varno_pcp.tabela_pcp (
  id_tabela_pcp      integer primary key,
  id_linha_producao  integer not null references varno_pcp.linha_producao,
  descricao          varchar(200),
  data_encerramento  timestamp(0)
);
create index tabela_pcp_linha on varno_pcp.tabela_pcp (id_linha_producao);

-- Production orders of a planning table.
create table varno_pcp.ordem_producao (
  id_ordem_producao  integer primary key,
  codigo_empresa     integer not null references varno_fis.empresa,
  id_tabela_pcp      integer references varno_pcp.tabela_pcp
);
create index ordem_producao_tabela_pcp on varno_pcp.ordem_producao (id_tabela_pcp);

-- Deboning weighings: one registered piece of a production order.
create table varno_pec.pesagem_desossa (
  id_pesagem_desossa integer primary key,
  id_ordem_producao  integer not null references varno_pcp.ordem_producao,
  nome_terminal      varchar(60),
  data_movimento     timestamp(0) not null
);
create index pesagem_desossa_terminal on varno_pec.pesagem_desossa (nome_terminal, data_movimento);
create index pesagem_desossa_ordem on varno_pec.pesagem_desossa (id_ordem_producao);

-- Lot entries: one stock unit (box, quarter or piece) produced at a station.
create table varno_pcp.lote_entrada (
  id_lote_entrada    integer primary key,
  numero_caixa       varchar(30),
  id_tabela_pcp      integer references varno_pcp.tabela_pcp,
  nome_terminal      varchar(60),
  data_producao      date
);
create index lote_entrada_terminal on varno_pcp.lote_entrada (nome_terminal, data_producao);

-- Scale and device parameters of a workstation (one row per station and company).
create table if not exists varno_pcp.parametro_balanca (
  id_parametro_balanca integer primary key,
  codigo_empresa       integer not null references varno_fis.empresa,
  estacao              varchar(60) not null,
  nome_alias           varchar(60)
);
create index if not exists parametro_balanca_estacao on varno_pcp.parametro_balanca (estacao, codigo_empresa);
