-- Labels printed by the label worker: box numbers from a sequence, the second-copy mark of a box
-- and the log of second copies; graphic packages (GRF files) that label layouts need loaded into
-- the printer, and the log of every file sent.

create sequence if not exists varno_pcp.sq_numero_caixa;

alter table varno_pcp.lote_entrada
  add column if not exists segunda_via numeric(1) default 0;
create index if not exists lote_entrada_numero_caixa on varno_pcp.lote_entrada (numero_caixa);

create sequence if not exists varno_pcp.sq_segunda_via;
create table if not exists varno_pcp.segunda_via (
  id_segunda_via        integer primary key default nextval('varno_pcp.sq_segunda_via'),
  id_lote_entrada       integer,
  id_motivo_segunda_via integer,
  estacao               varchar(60),
  data_criacao          timestamp(0) default localtimestamp(0)
);
alter sequence varno_pcp.sq_segunda_via owned by varno_pcp.segunda_via.id_segunda_via;

create table if not exists varno_pcp.pacote_grf (
  id_pacote_grf integer primary key,
  descricao     varchar(100) not null
);

-- ARQUIVO is the file as it was loaded, byte for byte.
create table if not exists varno_pcp.arquivos_grf (
  id_arquivos_grf integer primary key,
  id_pacote_grf   integer not null references varno_pcp.pacote_grf on delete cascade,
  nome_arquivo    varchar(255) not null,
  arquivo         bytea not null
);
create index if not exists arquivos_grf_pacote on varno_pcp.arquivos_grf (id_pacote_grf, id_arquivos_grf);

create table if not exists varno_ven.layout_exp_grf (
  id_layout_exp integer not null references varno_ven.layout_exp on delete cascade,
  id_pacote_grf integer not null references varno_pcp.pacote_grf on delete cascade,
  primary key (id_layout_exp, id_pacote_grf)
);

create sequence if not exists varno_pcp.sq_arquivos_grf_impressao;
create table if not exists varno_pcp.arquivos_grf_impressao (
  id_arquivos_grf_impressao integer primary key,
  id_arquivos_grf           integer not null,
  descricao_pacote          varchar(100),
  nome_arquivo              varchar(255),
  data_impressao            timestamp(0) not null,
  usuario_impressao         varchar(63),
  estacao_trabalho          varchar(60),
  porta_impressao           varchar(255)
);

-- The label layout of a material's boxes.
alter table varno_mat.material
  add column if not exists id_layout_exp integer;
