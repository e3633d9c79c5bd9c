-- Production stops of the weighing stations: categories and reasons of a stop, and one row per
-- stop with when it began and ended, who was at the station and the line and plan it concerned.

create table varno_pcp.categoria_parada (
  id_categoria_parada integer primary key,
  descricao           varchar(100) not null
);

create table varno_pcp.categoria_parada_motivo (
  id_categoria_parada_motivo integer primary key,
  id_categoria_parada        integer not null references varno_pcp.categoria_parada,
  descricao                  varchar(100) not null
);
create index categoria_parada_motivo_categoria
  on varno_pcp.categoria_parada_motivo (id_categoria_parada);

create sequence varno_pcp.sq_controle_parada_producao;

create table varno_pcp.controle_parada_producao (
  id_controle_parada_producao integer primary key,
  id_linha_producao           integer references varno_pcp.linha_producao,
  id_tabela_pcp               integer,
  estacao_trabalho            varchar(60) not null,
  data_hora_inicio            timestamp(0) not null,
  data_hora_final             timestamp(0),
  operador                    varchar(63),
  -- 0 production entry, 1 production exit.
  origem_parada               integer not null default 0 check (origem_parada in (0, 1)),
  id_categoria_parada_motivo  integer references varno_pcp.categoria_parada_motivo,
  -- A closed stop has its reason.
  check (data_hora_final is null or id_categoria_parada_motivo is not null)
);
-- The open stops of a station are looked up at every start.
create index controle_parada_producao_aberta
  on varno_pcp.controle_parada_producao (estacao_trabalho)
  where data_hora_final is null;
