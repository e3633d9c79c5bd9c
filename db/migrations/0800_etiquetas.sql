-- Second copies of box labels: the reasons an operator gives for a second copy, and what the
-- second-copy dialog reads about the label's lot entry (product and material, lot, plan item
-- and weighing). Tables and columns that other parts of the plant may create first are created
-- only when missing and completed column by column.

create table if not exists varno_pcp.motivo_segunda_via (
  id_motivo_segunda_via integer primary key,
  descricao             varchar(100) not null
);

create table if not exists varno_mat.material (
  codigo_material integer primary key,
  descricao       varchar(120) not null
);

alter table varno_ven.produto
  add column if not exists codigo_material integer;

-- A lot entry is in stock while it is not shipped (EXPEDIDO 0) and not tied to an order item.
alter table varno_pcp.lote_entrada
  add column if not exists expedido numeric(1) default 0,
  add column if not exists id_item_pedido_lote integer,
  add column if not exists sequencial_produto integer,
  add column if not exists id_parametro_lote integer,
  add column if not exists id_item_tabela_pcp integer,
  add column if not exists quantidade numeric(14,3),
  add column if not exists peso numeric(14,3),
  add column if not exists tara_total numeric(14,3),
  add column if not exists usuario_criacao varchar(63);

alter table varno_pec.pesagem_desossa
  add column if not exists id_lote_entrada integer;
create index if not exists pesagem_desossa_lote_entrada on varno_pec.pesagem_desossa (id_lote_entrada);
