-- What the station reads when the operator names the raw material and the lot: the product's
-- trolley tare, whether it is a shipping-list composition and its technical sheet; the raw
-- materials of each family; one-component compositions; the technical sheets' items that
-- production may replace and their substitutes; the origin and operation of a lot parameter;
-- and the weight classes of each species. Tables other parts of the plant may create first
-- are created only when missing and completed column by column.

alter table varno_ven.produto
  add column if not exists tara_carretilha numeric(14,3),
  add column if not exists apuracao_quantidade_expedida numeric(1) default 0,
  add column if not exists romaneio_composicao numeric(1) default 0,
  add column if not exists id_ficha_tecnica integer,
  add column if not exists codigo_material integer;
create index if not exists produto_codigo_material on varno_ven.produto (codigo_material);

create table if not exists varno_pcp.familia_materia_prima (
  id_familia      integer not null references varno_pcp.familia,
  codigo_material integer not null,
  primary key (id_familia, codigo_material)
);
create index if not exists familia_materia_prima_material on varno_pcp.familia_materia_prima (codigo_material);

-- A product made of components (a child product per row).
create table if not exists varno_ven.composicao (
  sequencial_produto       integer not null,
  sequencial_produto_filho integer not null,
  primary key (sequencial_produto, sequencial_produto_filho)
);

-- Items of a technical sheet (ALTERACAO_PRODUCAO = 1: production may use a substitute) and
-- the materials that may replace an item.
create table if not exists varno_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item integer primary key,
  id_ficha_tecnica      integer not null,
  codigo_material       integer not null
);
alter table varno_pcp.ficha_tecnica_item
  add column if not exists alteracao_producao numeric(1) default 0;
create index if not exists ficha_tecnica_item_ficha on varno_pcp.ficha_tecnica_item (id_ficha_tecnica);

create table if not exists varno_pcp.ficha_tecnica_item_sub (
  id_ficha_tecnica_item integer not null references varno_pcp.ficha_tecnica_item,
  codigo_material       integer not null,
  primary key (id_ficha_tecnica_item, codigo_material)
);

alter table varno_pcp.parametro_lote
  add column if not exists origem varchar(1),
  add column if not exists operacao varchar(1);

-- Weight classes of a species.
create table if not exists varno_pec.classificacao_pesagem (
  id_classificacao_pesagem integer primary key,
  id_especie_gado          integer not null references varno_pec.especie_gado
);
alter table varno_pec.classificacao_pesagem
  add column if not exists descricao varchar(100),
  add column if not exists peso_inicial numeric(14,3),
  add column if not exists peso_final numeric(14,3);
create index if not exists classificacao_pesagem_especie on varno_pec.classificacao_pesagem (id_especie_gado);
