-- The hindquarter of the EU order (product 5001, read by its traceability label on the hind-cuts
-- line) gets a material of its own, a raw material of the hind cuts' family like the cuts of
-- that line: without it, the station refused the quarter as outside the order's family.
insert into varno_mat.material (codigo_material, descricao) values (2000, 'QUARTO TRASEIRO BOVINO')
on conflict (codigo_material) do nothing;
update varno_ven.produto set codigo_material = 2000 where sequencial_produto = 541 and codigo_material is null;
insert into varno_pcp.familia_materia_prima (id_familia, codigo_material)
select 2, 2000
 where not exists (select 1 from varno_pcp.familia_materia_prima where id_familia = 2 and codigo_material = 2000);
