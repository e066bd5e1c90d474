// The internal validation page's table: one row per whole-return error, its
// pager, and the breadcrumbs and route that lead from a row to its page.

import { JTreeNode } from '../engine/types';
import { ReturnError } from '../engine/validation';
import { formLabelKey } from '../engine/messages';
import { getMapKey } from '../engine/paths';
import { Crumb } from '../root/session-vars';

export interface ValidationRow {
  SNo: number;
  FieldName: string;
  /** The page where the field is entered, which the row's links open. */
  PageName: string;
  Error_Description: string;
  Path: string;
  /** The field's id: the page it opens moves to it. */
  Id: string;
}

export function validationRows(errors: ReturnError[]): ValidationRow[] {
  return errors.map((e, i) => ({ SNo: i + 1, FieldName: e.fieldName, PageName: e.pageName, Error_Description: e.err, Path: e.path, Id: e.id }));
}



/** The node whose `relativeURL` is the segment, depth first. */
function nodeOfSegment(node: JTreeNode, segment: string): JTreeNode | undefined {
  for (const c of node.children) {
    if (c.relativeURL === segment) return c;
    const found = nodeOfSegment(c, segment);
    if (found) return found;
  }
  return undefined;
}

const endsInNumber = (segment: string) => /^\d+$/.test(segment.split('.').pop() ?? '');

/**
 * From a row's path: the breadcrumbs after the summary, the routes to push on
 * the page stack, and the full route to open.
 */
export function routeOfError(
  baseRoute: string,
  path: string,
  tree: JTreeNode,
  formId: string,
): { crumbs: Crumb[]; stack: string[]; route: string } {
  const segments = path.split('/').filter((s) => s !== '');
  const crumbs: Crumb[] = [];
  const stack: string[] = [];
  let route = baseRoute;
  segments.forEach((seg, i) => {
    route = `${route}/${seg}`;
    stack.push(route);
    const last = i === segments.length - 1;
    if (!last) {
      if (!endsInNumber(segments[i + 1])) {
        const node = nodeOfSegment(tree, seg);
        crumbs.push({ label: formLabelKey(formId, node?.mapId ?? seg), url: route });
      }
    } else {
      // A row's page is named by its table (the segment is the row's id).
      const node = nodeOfSegment(tree, seg);
      crumbs.push({ label: formLabelKey(formId, node?.mapId ?? getMapKey(seg)), url: `${route.slice(0, route.length - seg.length)}:id` });
    }
  });
  return { crumbs, stack, route };
}
