#include <stdio.h>
#include <stdlib.h>
typedef struct node
{ int data;
  struct node *next;
} NODE;

int fun(NODE *h)
{ NODE *p;
  int max;
/**********found**********/
  p=___1___;
  max=p->data;
  while(p!=NULL)
  { if(p->data>max)
/**********found**********/
      max=___2___;
/**********found**********/
    p=___3___;
  }
  return max;
}

NODE *creatlist(int a[],int n)
{ NODE *h,*p,*q;
  int i;
  h=p=(NODE *)malloc(sizeof(NODE));
  for(i=0;i<n;i++)
  { q=(NODE *)malloc(sizeof(NODE));
    q->data=a[i];
    p->next=q;
    p=q;
  }
  p->next=NULL;
  return h;
}

void outlist(NODE *h)
{ NODE *p=h->next;
  printf("head");
  while(p!=NULL)
  { printf("->%d",p->data);
    p=p->next;
  }
  printf("->end\n");
}

main()
{ int a[6]={37,12,85,46,71,29};
  NODE *head;
  head=creatlist(a,6);
  outlist(head);
  printf("max=%d\n",fun(head));
}
