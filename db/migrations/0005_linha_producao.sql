-- Production lines of the plant.
create table varno_pcp.linha_producao (
  id_linha_producao integer primary key,
  codigo_empresa    integer not null references varno_fis.empresa,
  descricao         varchar(100) not null,
  tipo_processo     varchar(1) not null default 'D'
);
create index linha_producao_empresa on varno_pcp.linha_producao (codigo_empresa, tipo_processo);
