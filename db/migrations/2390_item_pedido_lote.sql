-- Sales-order items and the boxes attached to them. An export receiving (RECEPCAO_PRODUTO.
-- TIPO_RECEPCAO 'X') comes with its boxes reserved for the items of the sales orders they are
-- shipped on; a box merged at the station leaves its reservation, and the item's figures follow.
-- Grants: the schemas' defaults (the module's role reads and changes them, layouts read them).

-- The items of a sales order: a product, what was ordered, and what the boxes attached to it
-- make up (QUANTIDADE_ATENDIDA, PESO_ATENDIDO, kept by pkg_item_pedido_lote__atualiza_item_pedido).
create table varno_ven.item_pedido (
  id_item_pedido      integer primary key,
  id_ordem_venda      integer not null references varno_ven.ordem_venda,
  sequencial_produto  integer not null references varno_ven.produto,
  quantidade          numeric(14,3),
  peso                numeric(14,3),
  quantidade_atendida numeric(14,3) not null default 0,
  peso_atendido       numeric(14,3) not null default 0
);
create index item_pedido_ordem_venda on varno_ven.item_pedido (id_ordem_venda);

-- A box attached to a sales-order item, each box to one item at most. A box cannot go while it
-- is attached: whatever removes it takes its reservation first.
create table varno_ven.item_pedido_lote (
  id_item_pedido_lote integer primary key,
  id_item_pedido      integer not null references varno_ven.item_pedido,
  id_lote_entrada     integer not null unique references varno_pcp.lote_entrada
);
create index item_pedido_lote_item on varno_ven.item_pedido_lote (id_item_pedido);

-- Brings a sales-order item's figures up to date with the boxes still attached to it: each box
-- counts by its quantity when its product is counted by the quantity shipped
-- (APURACAO_QUANTIDADE_EXPEDIDA = 1), else as one; their weights add up. The item is locked
-- before the boxes are read, so that two callers count one after the other. Waits at most 5 s
-- for another station.
create function varno_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_id_item_pedido integer)
returns void language plpgsql set lock_timeout = '5s' as $$
begin
  perform 1 from varno_ven.item_pedido i where i.id_item_pedido = p_id_item_pedido for update;
  update varno_ven.item_pedido i
     set quantidade_atendida = coalesce(x.quantidade, 0),
         peso_atendido = coalesce(x.peso, 0)
    from (select sum(case when p.apuracao_quantidade_expedida = 1 then coalesce(l.quantidade, 0) else 1 end) as quantidade,
                 sum(l.peso) as peso
            from varno_ven.item_pedido_lote ipl
            join varno_pcp.lote_entrada l on l.id_lote_entrada = ipl.id_lote_entrada
            left join varno_ven.produto p on p.sequencial_produto = l.sequencial_produto
           where ipl.id_item_pedido = p_id_item_pedido) x
   where i.id_item_pedido = p_id_item_pedido;
end;
$$;

-- The merge of a product receiving's group. The items' merge as it stood becomes its second half
-- (mescla_itens_recepcao: the lots merged, each new box on a receiving item of its own, the items
-- of the listed boxes gone). First the listed boxes are locked, in key order, so that a second
-- station waits and then finds them gone; those of an export receiving leave the sales-order
-- items they were reserved for, and those items are brought up to date, in key order. A reserved
-- box of any other receiving keeps its reservation: its merge is refused, naming the box.
alter function varno_ven.pkg_item_recepcao_produto__mescla_itens(integer[], integer, numeric)
  rename to mescla_itens_recepcao;

create function varno_ven.pkg_item_recepcao_produto__mescla_itens(
  p_id_lote_entrada integer[], p_id_novo integer, p_novo_peso numeric)
returns table (id_lote_entrada integer, numero_caixa varchar, peso numeric)
language plpgsql set lock_timeout = '5s' as $$
declare
  v_pedidos integer[];
  v_pedido integer;
  v_caixa varchar;
  v_item integer;
  v_ordem integer;
begin
  perform 1 from varno_pcp.lote_entrada l
   where l.id_lote_entrada = any (p_id_lote_entrada)
   order by l.id_lote_entrada
     for update;
  select l.numero_caixa, ipl.id_item_pedido, ip.id_ordem_venda into v_caixa, v_item, v_ordem
    from varno_ven.item_pedido_lote ipl
    join varno_ven.item_pedido ip on ip.id_item_pedido = ipl.id_item_pedido
    join varno_pcp.lote_entrada l on l.id_lote_entrada = ipl.id_lote_entrada
    left join varno_ven.item_recepcao_produto i on i.id_item_recepcao_produto = l.id_item_recepcao_produto
    left join varno_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto
   where l.id_lote_entrada = any (p_id_lote_entrada)
     and coalesce(r.tipo_recepcao, '') <> 'X'
   order by l.id_lote_entrada
   limit 1;
  if found then
    raise exception using message = format('A caixa %s está reservada para o item %s do pedido de venda %s e não pode ser agrupada: '
                       'só as caixas de uma recepção de exportação deixam a reserva ao serem agrupadas.',
                       v_caixa, v_item, v_ordem);
  end if;
  with soltos as (
    delete from varno_ven.item_pedido_lote ipl
     using varno_pcp.lote_entrada l, varno_ven.item_recepcao_produto i, varno_ven.recepcao_produto r
     where ipl.id_lote_entrada = l.id_lote_entrada
       and l.id_lote_entrada = any (p_id_lote_entrada)
       and i.id_item_recepcao_produto = l.id_item_recepcao_produto
       and r.id_recepcao_produto = i.id_recepcao_produto
       and r.tipo_recepcao = 'X'
    returning ipl.id_item_pedido)
  select array_agg(distinct s.id_item_pedido order by s.id_item_pedido) into v_pedidos from soltos s;
  foreach v_pedido in array coalesce(v_pedidos, '{}') loop
    perform varno_ven.pkg_item_pedido_lote__atualiza_item_pedido(v_pedido);
  end loop;
  return query select m.id_lote_entrada, m.numero_caixa, m.peso
                 from varno_ven.mescla_itens_recepcao(p_id_lote_entrada, p_id_novo, p_novo_peso) m;
end;
$$;
